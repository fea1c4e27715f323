/*
 * Writes the day's coins, goal and remaining customers to text fields and a bar, skipping the work
 * when all three match the last call.
 */
#include "game/ui/DayMeter.h"

#include <algorithm>

#include "engine/content/ClassBuilder.h"
#include "game/core/Required.h"

void DayMeter::Reflect(Engine::ClassBuilder<DayMeter>& c) {
  c.Field("coinsText", &DayMeter::coinsText)
      .Field("customersText", &DayMeter::customersText)
      .Field("bar", &DayMeter::bar)
      .Field("dayWords", &DayMeter::dayWords);
}

void DayMeter::ShowDay(int32_t coins, int32_t coinGoal, int32_t customersLeft) {
  // The stored figures start at -1, so a first call with real counts differs and writes.
  if (coins == shownCoins && coinGoal == shownGoal && customersLeft == shownLeft) return;
  shownCoins = coins;
  shownGoal = coinGoal;
  shownLeft = customersLeft;
  const DayWords& words = Required(dayWords, *this, "no dayWords");
  words.ShowCoins(Required(coinsText, *this, "no coinsText"), coins, coinGoal);
  words.ShowCustomersLeft(Required(customersText, *this, "no customersText"), customersLeft);
  // 12 of 20 coins fill 0.6, and 30 of 20 stop at 1. Testing the goal first also avoids dividing
  // by zero.
  const float filled =
      coinGoal > 0 ? std::min(1.0f, static_cast<float>(coins) / static_cast<float>(coinGoal))
                   : 1.0f;
  if (Engine::Image* fill = bar.Get()) fill->SetFillAmount(filled);
}
