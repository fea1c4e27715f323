#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/TextField.h"

namespace Engine {
template <class T>
class ClassBuilder;
}

// A button that is on or off: each click of the Button beside it flips the state, writes
// `onText` or `offText` into its label and raises `onChanged` with the new state (content
// binds what the setting drives to it).
class ToggleButton final : public Engine::Behaviour {
 public:
  using Super = Engine::Behaviour;
  bool IsOn() const { return isOn; }
  // Shows the state without raising onChanged: for whoever holds the setting.
  void SetIsOn(bool on);
  // Flips the state and raises onChanged; what a click does.
  void Toggle();
  Engine::Event<bool>& OnChanged() { return onChanged; }

  static void Reflect(Engine::ClassBuilder<ToggleButton>& c);

 protected:
  void Wake() override;

 private:
  void ShowState();

  bool isOn = true;
  Engine::Ref<Engine::TextField> label;  // none: the button shows no text of its state
  std::string onText = "On";
  std::string offText = "Off";
  Engine::Event<bool> onChanged;
};
