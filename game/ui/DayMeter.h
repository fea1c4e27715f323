#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextField.h"
#include "game/ui/DayWords.h"

// The day's meter beside the coin counter: the coins promised so far against the day's goal,
// as words and as a bar filling towards it, and the customers still to serve. Its words are
// written again only when a figure changes, so a frame that changes nothing writes nothing.
class DayMeter final : public Engine::Behaviour {
 public:
  using Super = Engine::Behaviour;

  // A goal of 0 shows the coins alone and a full bar.
  void ShowDay(int32_t coins, int32_t coinGoal, int32_t customersLeft);

  static void Reflect(Engine::ClassBuilder<DayMeter>& c);

 private:
  Engine::Ref<Engine::TextField> coinsText;
  Engine::Ref<Engine::TextField> customersText;
  Engine::Ref<DayWords> dayWords;
  Engine::Ref<Engine::Image> bar;
  int32_t shownCoins = -1;
  int32_t shownGoal = -1;
  int32_t shownLeft = -1;
};
