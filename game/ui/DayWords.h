#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Asset.h"
#include "engine/ui/TextField.h"

namespace Engine {
template <class T>
class ClassBuilder;
}  // namespace Engine

// How a day, its goal, its coins and its customers are put in words wherever they are shown,
// as a data asset: each wording is a format of the string tables, so translators see it and
// the language chooses its plural forms. Content: {"type": "DayWords", "name": "DayWords",
// "dayTitle": "Day {0}", "namedDayTitle": "Day {0}: {1}", ...}.
class DayWords : public Engine::Asset {
 public:
  using Super = Engine::Asset;

  // "Day 3: Full Moon", or "Day 3" for a day without a name.
  void ShowTitle(Engine::TextField& field, int32_t day, const std::string& name) const;
  // "Play Day 3: Full Moon", or "Play Day 3".
  void ShowPlay(Engine::TextField& field, int32_t day, const std::string& name) const;
  // "12 / 20 coins" against a goal; "12 coins" when the day has none (a goal of 0).
  void ShowCoins(Engine::TextField& field, int32_t coins, int32_t coinGoal) const;
  // "Goal: 20 coins", or that the day has no coin goal.
  void ShowGoal(Engine::TextField& field, int32_t coinGoal) const;
  // "4 customers to serve" before the day; "2 customers left" during it.
  void ShowCustomersToServe(Engine::TextField& field, int32_t customers) const;
  void ShowCustomersLeft(Engine::TextField& field, int32_t customers) const;

  static void Reflect(Engine::ClassBuilder<DayWords>& c);

 private:
  static void ShowDay(Engine::TextField& field, const std::string& unnamed,
                      const std::string& named, int32_t day, const std::string& name);

  std::string dayTitle;
  std::string namedDayTitle;
  std::string playDay;
  std::string playNamedDay;
  std::string coins;
  std::string coinsAgainstGoal;
  std::string goal;
  std::string noGoal;
  std::string customersToServe;
  std::string customersLeft;
};
