#pragma once

#include <cstddef>
#include <optional>

#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"
#include "engine/math/Rect.h"
#include "game/autoplay/CarryPath.h"

class Ingredient;
class Level;
class PointerHand;

namespace Engine {
class TriggerSensor;
}  // namespace Engine

// One ingredient carried to the cauldron as a person does it: pressed where it lies, watched
// as it comes up, carried around the cauldron (touching it on the way would put it in there
// and then) to just above it, held there until the cauldron's sensor shows it is over it (and
// a little longer), let go, and watched until the level counts it in or it is clearly missed.
class IngredientDrop {
 public:
  enum class Result { Going, In, Missed };

  // `cauldron`: the cauldron's volume as it shows on the screen, and `aim` where its origin
  // shows (a herb shown there rides right above the pot), in pixels. Times in seconds
  // of unscaled game time: `carry` for the way over, `hold` for staying over the cauldron
  // once the sensor sees the ingredient.
  IngredientDrop(Ingredient& ingredient, Engine::TriggerSensor& sensor, Level& level,
                 const Engine::Rect& cauldron, const Engine::Vector2& aim, double carry,
                 double hold);

  // Presses where the ingredient shows (pixels).
  void Start(PointerHand& hand, const Engine::Vector2& at);
  // Goes on with the gesture before a frame; In or Missed when it is over.
  Result Frame(PointerHand& hand, double now);
  Ingredient* Carried() const;

  // Longest waits: for the sensor to see it, and for the level to count it once let go.
  static constexpr double kHoldLimit = 1.5;
  static constexpr double kFallLimit = 2.0;

 private:
  enum class Stage { Picking, Carrying, Holding, Falling };
  // Plans the way from where the picked ingredient shows, and sets off.
  void SetOff(PointerHand& hand);
  void NextLeg(PointerHand& hand);
  bool SensorSeesIt() const;
  void LetGo(PointerHand& hand, double now);

  Engine::Ref<Ingredient> ingredient_;
  Engine::Ref<Engine::TriggerSensor> sensor_;
  Engine::Ref<Level> level_;
  Engine::Rect cauldron_;
  Engine::Vector2 aim_;
  double carry_;
  double hold_;
  size_t countBefore_ = 0;
  Stage stage_ = Stage::Picking;
  std::optional<CarryPath> path_;
  int leg_ = 0;
  Engine::Vector2 grip_{0, 0};  // where the ingredient shows less where the pointer is
  double deadline_ = 0;
  double seenAt_ = -1;
};
