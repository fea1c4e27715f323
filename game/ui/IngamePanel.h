#pragma once

#include "base/ui/BasePanel.h"

namespace Engine {
template <class T>
class ClassBuilder;
}

// The panel behind the overlays while a level is played: its layout is all content; its one
// operation is what its pause button does.
class IngamePanel final : public Tavik::Base::BasePanel {
 public:
  using Super = Tavik::Base::BasePanel;
  // Bound in content to the pause button's click: opens the pause panel.
  void PauseClicked();

  static void Reflect(Engine::ClassBuilder<IngamePanel>& c);
};
