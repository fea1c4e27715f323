#include "game/autoplay/IngredientDrop.h"

#include "engine/input/TriggerSensor.h"
#include "game/autoplay/PointerHand.h"
#include "game/autoplay/ShopView.h"
#include "game/brewing/Ingredient.h"
#include "game/flow/Level.h"

IngredientDrop::IngredientDrop(Ingredient& ingredient, Engine::TriggerSensor& sensor, Level& level,
                               const Engine::Rect& cauldron, const Engine::Vector2& aim,
                               double carry, double hold)
    : ingredient_(&ingredient),
      sensor_(&sensor),
      level_(&level),
      cauldron_(cauldron),
      aim_(aim),
      carry_(carry),
      hold_(hold),
      countBefore_(level.IngredientsAdded().size()) {}

Ingredient* IngredientDrop::Carried() const {
  return ingredient_.Get();
}

void IngredientDrop::Start(PointerHand& hand, const Engine::Vector2& at) {
  hand.Drag(at, at, 0);
  stage_ = Stage::Picking;
}

IngredientDrop::Result IngredientDrop::Frame(PointerHand& hand, double now) {
  if (!ingredient_ || !sensor_ || !level_) return Result::Missed;
  if (hand.Busy()) return Result::Going;
  switch (stage_) {
    case Stage::Picking:
      SetOff(hand);
      break;
    case Stage::Carrying:
      if (++leg_ < path_->Count()) {
        NextLeg(hand);
      } else {
        stage_ = Stage::Holding;
        deadline_ = now + kHoldLimit;
      }
      break;
    case Stage::Holding:
      if (seenAt_ < 0 && SensorSeesIt()) seenAt_ = now;
      // Let go once it was seen long enough, or give up waiting and let go anyway.
      if ((seenAt_ >= 0 && now >= seenAt_ + hold_) || now >= deadline_) LetGo(hand, now);
      break;
    case Stage::Falling:
      if (level_->IngredientsAdded().size() > countBefore_) return Result::In;
      if (now >= deadline_) return Result::Missed;
      break;
  }
  return Result::Going;
}

// The ingredient rose as it was picked up: the way is planned for the ingredient, which then
// stays that far from the pointer. It is let go where the cauldron's origin shows, which is
// right above the pot whatever the camera's angle, and passes the cauldron a radius off.
void IngredientDrop::SetOff(PointerHand& hand) {
  const Engine::SceneObject& object = ingredient_->GetSceneObject();
  Engine::Vector2 shown = hand.At();
  ShopView::Project(ShopView::AimPoint(object), shown);
  grip_ = shown - hand.At();
  const float radius = ShopView::ScreenRadius(object);
  const Engine::Rect around =
      Engine::Rect::MinMaxRect(cauldron_.XMin() - 1.5f * radius, cauldron_.YMin() - 1.5f * radius,
                               cauldron_.XMax() + 1.5f * radius, cauldron_.YMax() + 1.5f * radius);
  path_.emplace(shown, aim_, around);
  leg_ = 0;
  stage_ = Stage::Carrying;
  NextLeg(hand);
}

// Each leg takes its share of the carrying time.
void IngredientDrop::NextLeg(PointerHand& hand) {
  const float length = path_->Length();
  const double share = length > 0 ? path_->LegLength(leg_) / length : 1.0;
  hand.SlideTo(path_->Point(leg_) - grip_, carry_ * share);
}

bool IngredientDrop::SensorSeesIt() const {
  for (const Engine::Ref<Engine::SceneObject>& object : sensor_->Detected()) {
    if (object.Get() == &ingredient_->GetSceneObject()) return true;
  }
  return false;
}

void IngredientDrop::LetGo(PointerHand& hand, double now) {
  hand.Release();
  stage_ = Stage::Falling;
  deadline_ = now + kFallLimit;
}
