#pragma once

#include "base/ui/BasePanel.h"

// The main menu panel: its layout is all content; it has no behaviour of its own, and the game
// does not show it yet.
class MainPanel final : public Tavik::Base::BasePanel {
 public:
  using Super = Tavik::Base::BasePanel;
};
