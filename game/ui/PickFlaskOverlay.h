#pragma once

#include "base/ui/BasePanel.h"

// The screen shown while the player picks a flask: its layout is all content; it has no
// behaviour of its own.
class PickFlaskOverlay final : public Tavik::Base::BasePanel {
 public:
  using Super = Tavik::Base::BasePanel;
};
