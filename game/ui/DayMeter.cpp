#include "game/ui/DayMeter.h"

#include <algorithm>
#include <string>

#include "engine/content/ClassBuilder.h"
#include "game/core/Required.h"
#include "game/ui/CoinWords.h"

void DayMeter::Reflect(Engine::ClassBuilder<DayMeter>& c) {
  c.Field("coinsText", &DayMeter::coinsText)
      .Field("customersText", &DayMeter::customersText)
      .Field("bar", &DayMeter::bar);
}

void DayMeter::ShowDay(int32_t coins, int32_t coinGoal, int32_t customersLeft) {
  if (coins == shownCoins && coinGoal == shownGoal && customersLeft == shownLeft) return;
  shownCoins = coins;
  shownGoal = coinGoal;
  shownLeft = customersLeft;
  Required(coinsText, *this, "no coinsText").SetText(CoinWords::AgainstGoal(coins, coinGoal));
  Required(customersText, *this, "no customersText")
      .SetText(std::to_string(customersLeft) + (customersLeft == 1 ? " customer" : " customers") +
               " left");
  const float filled =
      coinGoal > 0 ? std::min(1.0f, static_cast<float>(coins) / static_cast<float>(coinGoal)) : 1.0f;
  if (Engine::Image* fill = bar.Get()) fill->SetFillAmount(filled);
}
