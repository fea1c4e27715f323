#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

#include "game/core/GameState.h"

class Customer;
class Flask;
class Ingredient;
class PotionData;

// The lines the built-in player prints, one per step, each "frame N: what happened", and the
// summary at the end. The format is kept simple and stable: tests and recorded runs compare
// it line by line.
class PlayLog {
 public:
  explicit PlayLog(std::ostream& out) : out_(out) {}

  void LevelStarted(int number, const std::string& name);
  void PhaseChanged(GameState phase);
  void CustomerOrders(int number, const Customer& customer);
  // Whether it brews right or wrong on purpose for the customer who just ordered.
  void Aims(bool right);
  void FlaskPicked(const Flask& flask);
  void IngredientIn(const Ingredient& ingredient, size_t count, int32_t needed);
  void IngredientMissed(const Ingredient& ingredient);
  void Mixed(const PotionData& potion);
  void CustomerReacted(int number, const Customer& customer);
  // How a day ended: "day N NAME: won|lost, C/G coins, S stars".
  void DayEnded(int number, const std::string& name, bool won, int32_t coins, int32_t goal,
                int32_t stars);
  void Stuck(GameState phase, const std::string& why);
  void Summary(int days, int won, int stars, int served, int64_t frames);

  static std::string PhaseName(GameState phase);

 private:
  std::ostream& Line();

  std::ostream& out_;
};
