#pragma once

#include "base/ui/BasePanel.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"
#include "engine/math/Rect.h"
#include "game/core/GameState.h"
#include "game/ui/DrawnRect.h"

class Cauldron;
class GameStateValue;
class Ingredient;

namespace Engine {
class Button;
class Camera;
class RectTransform;
template <class T>
class ClassBuilder;
}  // namespace Engine

namespace Tavik::Events {
struct IngredientPickedUp;
}  // namespace Tavik::Events

// A hand that shows a new player the next move where it happens: it taps Take order, taps a
// flask, drags a herb from the shelf into the cauldron, taps Mix!. On the first day it shows
// at every step; on the others once the player has done nothing useful for kIdleSeconds of
// game time in a step (a phase begun, a herb picked up or let go). It reads nothing of the
// pointer but the button, so a touch screen, whose pointer moves only while pressed, sees it
// as a mouse does: it goes the moment the pointer is pressed, anywhere, and while the camera
// moves or the game is paused. Its fingertip touches the target low and the hand hangs below,
// so it never covers the middle of what it points at; it takes no press.
class Guide final : public Tavik::Base::BasePanel {
 public:
  using Super = Tavik::Base::BasePanel;
  static constexpr double kIdleSeconds = 6;

  // A day begins in `shop` (where the flasks, herbs and cauldron are); on the first day the
  // hand shows every step at once.
  void StartDay(Engine::SceneObject& shop, bool firstDay);
  bool HandShown() const;
  // Where the fingertip is, in screen pixels, and the rectangle the hand covers; while shown.
  Engine::Vector2 Fingertip() const { return tip_; }
  Engine::Rect HandRect() const;

  static void Reflect(Engine::ClassBuilder<Guide>& c);

 protected:
  // Makes every picture of the hand catch no pointer.
  void Wake() override;
  void OnEnable() override;
  void OnDisable() override;
  // Late in the frame, so that a tap's step change this frame is seen in it.
  void AfterUpdate() override;

 private:
  enum class Step { None, TakeOrder, PickFlask, AddHerb, Mix };
  static Step StepOf(GameState phase);
  void IngredientPickedUpHandler(Tavik::Events::IngredientPickedUp& data);
  // A new step: the wait starts afresh, and so does the search for its targets.
  void Begin(Step step);
  // Finds what the step points at, as things lie now (not each frame: it searches the shop).
  void FindTargets();
  void FindFlask();
  void FindHerb();
  bool Due() const;
  // Where the fingertip starts and ends its move this step, in pixels; false when the
  // target does not show.
  bool Aim(Engine::Vector2& from, Engine::Vector2& to) const;
  static bool ButtonTip(const Engine::Button* button, Engine::Vector2& tip);
  static Engine::Vector2 TipOn(const Engine::Rect& pixels);
  static bool TipOn(const DrawnRect& target, const Engine::Camera& camera, Engine::Vector2& tip);
  void PlaceHand(const Engine::Vector2& from, const Engine::Vector2& to);
  void HideHand();

  Engine::Ref<Engine::RectTransform> hand;  // set in content; its pivot is the fingertip
  Engine::Ref<GameStateValue> gameState;    // set in content

  Engine::Ref<Engine::SceneObject> shop_;
  bool firstDay_ = false;
  Step step_ = Step::None;
  double usefulAt_ = 0;              // game time of the last useful move
  Engine::Ref<Ingredient> carried_;  // picked up and not yet let go
  float shownFor_ = 0;               // seconds of game time the hand has shown without a break
  DrawnRect flask_;
  DrawnRect herb_;
  Engine::Ref<Ingredient> herbTarget_;
  Engine::Ref<Ingredient> letGo_;  // the herb let go last: on its way, not to be aimed at
  Engine::Ref<Cauldron> cauldron_;
  Engine::Vector2 tip_{0, 0};
};
