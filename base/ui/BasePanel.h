#pragma once

#include "engine/core/Behaviour.h"

namespace Engine {
template <class T>
class ClassBuilder;
}

namespace Tavik::Base {

// Base of every screen of the user interface: shown and hidden by the UiManager, which
// addresses screens by their exact class. Showing and hiding are the activation of the
// screen's own scene object; an override that still wants the screen to appear or go
// calls the base operation.
class BasePanel : public Engine::Behaviour {
 public:
  using Super = Engine::Behaviour;
  virtual void Show();
  virtual void Hide();

  static void Reflect(Engine::ClassBuilder<BasePanel>& c);

 protected:
  BasePanel() = default;  // only screens derived from it exist
};

}  // namespace Tavik::Base
