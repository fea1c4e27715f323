#include "game/ui/DayCardPanel.h"

#include "engine/content/ClassBuilder.h"
#include "engine/core/Time.h"
#include "game/core/Required.h"
#include "game/ui/CoinWords.h"

void DayCardPanel::Reflect(Engine::ClassBuilder<DayCardPanel>& c) {
  c.Field("startButton", &DayCardPanel::startButton)
      .Field("title", &DayCardPanel::title)
      .Field("goal", &DayCardPanel::goal)
      .Field("customers", &DayCardPanel::customers);
}

void DayCardPanel::Wake() {
  Required(startButton, *this, "no startButton")
      .OnClick()
      .AddListener(Engine::Callback<>(this, &DayCardPanel::Start));
}

void DayCardPanel::OnEnable() {
  shownFor = 0.0f;
  started = false;
}

void DayCardPanel::ShowDay(int32_t day, const std::string& name, int32_t coinGoal,
                           int32_t customerCount) {
  Required(title, *this, "no title").SetText(CoinWords::DayTitle(day, name));
  Required(goal, *this, "no goal")
      .SetText(coinGoal > 0 ? "Goal: " + std::to_string(coinGoal) + " coins" : "No coin goal");
  Required(customers, *this, "no customers")
      .SetText(std::to_string(customerCount) + (customerCount == 1 ? " customer" : " customers") +
               " to serve");
}

void DayCardPanel::Update() {
  if (started) return;
  shownFor += Engine::Time::DeltaTime();
  if (shownFor >= kShowSeconds) Start();
}

// The listeners may hide the card at once; it starts the day only once for each showing.
void DayCardPanel::Start() {
  if (started) return;
  started = true;
  start.Invoke();
}
