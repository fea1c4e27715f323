#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextField.h"

// One day on the map of days: its number, the stars won on it, and whether it can be played
// (a locked day's button takes no tap and shows its lock).
class DayTile final : public Engine::Behaviour {
 public:
  using Super = Engine::Behaviour;

  void ShowDay(int32_t day, int32_t stars, bool open);
  Engine::Event<>& OnChosen() const { return button->OnClick(); }
  const Engine::Button* GetButton() const { return button.Get(); }
  bool Open() const { return button && button->Interactable(); }

  static void Reflect(Engine::ClassBuilder<DayTile>& c);

 private:
  Engine::Ref<Engine::Button> button;
  Engine::Ref<Engine::TextField> number;
  Engine::Ref<Engine::SceneObject> lock;
  std::vector<Engine::Ref<Engine::SceneObject>> stars;  // the first, second and third
};
