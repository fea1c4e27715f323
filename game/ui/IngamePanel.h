#pragma once

#include "base/ui/BasePanel.h"

// The panel behind the overlays while a level is played: its layout is all content; it has no
// behaviour of its own.
class IngamePanel final : public Tavik::Base::BasePanel {
 public:
  using Super = Tavik::Base::BasePanel;
};
