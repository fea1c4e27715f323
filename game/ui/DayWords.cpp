/*
 * Puts day figures into text fields by choosing a wording held in the asset and handing the field
 * the numbers to fill it with. Titles and play labels share ShowDay, which picks between a named
 * and an unnamed format, while wordings with a single number go through ShowCount. The asset
 * itself is not changed by showing, so many panels can use the same one.
 */
#include "game/ui/DayWords.h"

#include "engine/content/ClassBuilder.h"

// These keys are the names under which content supplies each wording, so renaming one means
// changing the content as well.
void DayWords::Reflect(Engine::ClassBuilder<DayWords>& c) {
  c.Field("dayTitle", &DayWords::dayTitle)
      .Field("namedDayTitle", &DayWords::namedDayTitle)
      .Field("playDay", &DayWords::playDay)
      .Field("playNamedDay", &DayWords::playNamedDay)
      .Field("coins", &DayWords::coins)
      .Field("coinsAgainstGoal", &DayWords::coinsAgainstGoal)
      .Field("goal", &DayWords::goal)
      .Field("noGoal", &DayWords::noGoal)
      .Field("customersToServe", &DayWords::customersToServe)
      .Field("customersLeft", &DayWords::customersLeft);
}

namespace {

void ShowCount(Engine::TextField& field, const std::string& format, int32_t n) {
  field.SetText(format);
  field.SetCount(n);
}

}  // namespace

// The day's name is handed on as its key, so the field shows it translated, in whatever
// language the player picks later.
void DayWords::ShowDay(Engine::TextField& field, const std::string& unnamed,
                       const std::string& named, int32_t day, const std::string& name) {
  // The argument order is fixed by the formats: {0} is the day and {1} the name, which the unnamed
  // format must not use.
  if (name.empty())
    field.SetFormat(unnamed, {std::to_string(day)});
  else
    field.SetFormat(named, {std::to_string(day), name});
}

void DayWords::ShowTitle(Engine::TextField& field, int32_t day, const std::string& name) const {
  ShowDay(field, dayTitle, namedDayTitle, day, name);
}

void DayWords::ShowPlay(Engine::TextField& field, int32_t day, const std::string& name) const {
  ShowDay(field, playDay, playNamedDay, day, name);
}

// Against a goal the words agree with the goal, the number nearest them.
void DayWords::ShowCoins(Engine::TextField& field, int32_t coinCount, int32_t coinGoal) const {
  // For 12 of 20 coins, {0} is 12 and {1} is 20, and the last argument makes 20 the number that
  // picks the plural form.
  if (coinGoal > 0)
    field.SetFormat(coinsAgainstGoal, {std::to_string(coinCount), std::to_string(coinGoal)},
                    coinGoal);
  else
    ShowCount(field, coins, coinCount);
}

void DayWords::ShowGoal(Engine::TextField& field, int32_t coinGoal) const {
  // A goal of zero or less takes a wording without a number, so no count is set.
  if (coinGoal > 0)
    ShowCount(field, goal, coinGoal);
  else
    field.SetText(noGoal);
}

void DayWords::ShowCustomersToServe(Engine::TextField& field, int32_t customers) const {
  ShowCount(field, customersToServe, customers);
}

void DayWords::ShowCustomersLeft(Engine::TextField& field, int32_t customers) const {
  ShowCount(field, customersLeft, customers);
}
