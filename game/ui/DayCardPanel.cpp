/*
 * Fills in a day's card and raises its start event on a tap or when the time runs out, whichever
 * comes first. Both ways lead to Start, where the started flag lets only the first through, and
 * OnEnable rearms the flag and the clock for the next showing.
 */
#include "game/ui/DayCardPanel.h"

#include "engine/content/ClassBuilder.h"
#include "engine/core/Time.h"
#include "game/core/Required.h"

void DayCardPanel::Reflect(Engine::ClassBuilder<DayCardPanel>& c) {
  c.Field("startButton", &DayCardPanel::startButton)
      .Field("title", &DayCardPanel::title)
      .Field("goal", &DayCardPanel::goal)
      .Field("customers", &DayCardPanel::customers)
      .Field("dayWords", &DayCardPanel::dayWords);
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
  const DayWords& words = Required(dayWords, *this, "no dayWords");
  words.ShowTitle(Required(title, *this, "no title"), day, name);
  words.ShowGoal(Required(goal, *this, "no goal"), coinGoal);
  words.ShowCustomersToServe(Required(customers, *this, "no customers"), customerCount);
}

void DayCardPanel::Update() {
  if (started) return;
  shownFor += Engine::Time::DeltaTime();
  if (shownFor >= kShowSeconds) Start();
}

// The listeners may hide the card at once; it starts the day only once for each showing.
void DayCardPanel::Start() {
  if (started) return;
  // Set before the listeners run, so a listener that leads back here finds the day already
  // started.
  started = true;
  start.Invoke();
}
