#include "game/ui/Guide.h"

#include <algorithm>
#include <cmath>

#include "base/events/CentralBus.h"
#include "base/ui/UiManager.h"
#include "engine/camera/CameraBlender.h"
#include "engine/camera/VirtualCameraBase.h"
#include "engine/content/ClassBuilder.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/brewing/Cauldron.h"
#include "game/brewing/Flask.h"
#include "game/brewing/Ingredient.h"
#include "game/core/Events.h"
#include "game/core/GameStateValue.h"
#include "game/customers/FlaskPlace.h"
#include "game/ui/CustomerOverlay.h"
#include "game/ui/MixPotionOverlay.h"
#include "game/ui/PausePanel.h"

namespace {

using Bus = Tavik::Events::CentralBus;

// How high up its target the fingertip touches, as a share of the target's height: low
// enough that the hand hanging below leaves the target's middle clear.
constexpr float kTipHeight = 0.2f;
// A tap: the hand presses in (shrinks towards the fingertip) once a cycle.
constexpr float kTapCycle = 1.2f;
constexpr float kPressDepth = 0.15f;
// A drag: press on the herb, carry it to the cauldron, let go there, and again.
constexpr float kDragCycle = 2.4f;
constexpr float kDragStart = 0.4f;
constexpr float kDragEnd = 1.6f;

Tavik::Base::UiManager* Ui() {
  return Tavik::Base::UiManager::Existing();
}

bool ViewSettled(const Engine::Camera& camera) {
  const auto* blender = camera.GetComponent<Engine::CameraBlender>();
  return !blender || !blender->IsBlending();
}

// 0 at rest, 1 pressed fully: a smooth bump over [start, end] of a cycle's time.
float Bump(float t, float start, float end) {
  if (t <= start || t >= end) return 0;
  return std::sin(3.14159265f * (t - start) / (end - start));
}

float Smooth(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

}  // namespace

void Guide::Reflect(Engine::ClassBuilder<Guide>& c) {
  c.Field("hand", &Guide::hand).Field("gameState", &Guide::gameState);
}

void Guide::Wake() {
  for (Engine::Graphic* picture : hand->GetComponentsInChildren<Engine::Graphic>(true))
    picture->SetRaycastTarget(false);
  HideHand();
}

void Guide::OnEnable() {
  Bus::Subscribe<&Guide::IngredientPickedUpHandler>(*this, 0);
}

void Guide::OnDisable() {
  Bus::Unsubscribe<&Guide::IngredientPickedUpHandler>(*this);
}

void Guide::StartDay(Engine::SceneObject& shop, bool firstDay) {
  shop_ = Engine::Ref<Engine::SceneObject>(&shop);
  firstDay_ = firstDay;
  cauldron_ = Engine::Ref<Cauldron>(shop.GetComponentInChildren<Cauldron>());
  letGo_ = {};
  Begin(Step::None);
}

bool Guide::HandShown() const {
  return hand && hand->GetSceneObject().ActiveInHierarchy();
}

Engine::Rect Guide::HandRect() const {
  const Engine::Rect drawn = hand->ScreenRect();
  const float scale = hand->GetTransform().LocalScale().x;
  // Shrunk towards the fingertip while pressing in.
  return Engine::Rect::MinMaxRect(tip_.x + (drawn.x - tip_.x) * scale,
                                  tip_.y + (drawn.y - tip_.y) * scale,
                                  tip_.x + (drawn.x + drawn.width - tip_.x) * scale,
                                  tip_.y + (drawn.y + drawn.height - tip_.y) * scale);
}

Guide::Step Guide::StepOf(GameState phase) {
  switch (phase) {
    case GameState::TakeOrder:
      return Step::TakeOrder;
    case GameState::PickFlask:
      return Step::PickFlask;
    case GameState::MixPotion:
      return Step::AddHerb;
    case GameState::AllIngredientsAdded:
      return Step::Mix;
    default:
      return Step::None;
  }
}

void Guide::IngredientPickedUpHandler(Tavik::Events::IngredientPickedUp& data) {
  carried_ = data.ingredient;
  usefulAt_ = Engine::Time::Now();
}

void Guide::Begin(Step step) {
  step_ = step;
  usefulAt_ = Engine::Time::Now();
  FindTargets();
}

void Guide::FindTargets() {
  flask_.Forget();
  herb_.Forget();
  herbTarget_ = {};
  if (step_ == Step::PickFlask) FindFlask();
  if (step_ == Step::AddHerb) FindHerb();
}

// The smallest flask on the counter: the fewest herbs to drag.
void Guide::FindFlask() {
  const Engine::SceneObject* shop = shop_.Get();
  if (!shop) return;
  const Flask* chosen = nullptr;
  for (const Flask* flask : shop->GetComponentsInChildren<Flask>()) {
    if (FlaskPlace::OnTheCounter(*flask) && (!chosen || flask->Size() < chosen->Size()))
      chosen = flask;
  }
  if (chosen) flask_.Gather(chosen->GetSceneObject());
}

// The first herb of the shelf that is neither in a potion nor on its way there.
void Guide::FindHerb() {
  const Engine::SceneObject* shop = shop_.Get();
  if (!shop) return;
  for (Ingredient* herb : shop->GetComponentsInChildren<Ingredient>()) {
    if (herb->InPotion() || herb == letGo_.Get()) continue;
    herbTarget_ = Engine::Ref<Ingredient>(herb);
    herb_.Gather(herb->GetSceneObject());
    return;
  }
}

void Guide::AfterUpdate() {
  const Step now = gameState ? StepOf(gameState->Value()) : Step::None;
  if (now != step_) Begin(now);
  const Engine::InputState& input = GetSceneObject().GetWorld().GetInput();
  if (input.PrimaryReleasedThisFrame() && carried_) {
    letGo_ = carried_;
    carried_ = {};
    usefulAt_ = Engine::Time::Now();
  }
  if (step_ == Step::AddHerb) {
    // After a release the herbs may lie elsewhere; a herb aimed at may have gone in, or out
    // of the shop. Once no herb is left there is nothing to look for until the next release.
    const Ingredient* herb = herbTarget_.Get();
    const bool gone = !herb_.Empty() &&
                      (!herb || herb->InPotion() || !herb->GetSceneObject().ActiveInHierarchy());
    if (input.PrimaryReleasedThisFrame() || gone) FindTargets();
  }
  Engine::Vector2 from{0, 0}, to{0, 0};
  if (!input.PrimaryHeld() && Due() && Aim(from, to)) return PlaceHand(from, to);
  HideHand();
}

bool Guide::Due() const {
  if (step_ == Step::None || !shop_) return false;
  Tavik::Base::UiManager* ui = Ui();
  if (!ui || PausePanel::IsOpen(*ui)) return false;
  return firstDay_ || Engine::Time::Now() - usefulAt_ >= kIdleSeconds;
}

bool Guide::Aim(Engine::Vector2& from, Engine::Vector2& to) const {
  const Engine::Camera* camera = Engine::Camera::Main();
  if (!camera || !ViewSettled(*camera)) return false;
  Tavik::Base::UiManager& ui = *Ui();
  switch (step_) {
    case Step::TakeOrder: {
      const CustomerOverlay* overlay = ui.GetOverlay<CustomerOverlay>();
      if (!overlay || !ui.IsOverlayActive<CustomerOverlay>()) return false;
      if (!ButtonTip(overlay->TakeOrderButton(), from)) return false;
      to = from;
      return true;
    }
    case Step::Mix: {
      const MixPotionOverlay* overlay = ui.GetCurrentPanelAs<MixPotionOverlay>();
      if (!overlay || !ButtonTip(overlay->MixButton(), from)) return false;
      to = from;
      return true;
    }
    case Step::PickFlask:
      if (!TipOn(flask_, *camera, from)) return false;
      to = from;
      return true;
    case Step::AddHerb: {
      const Cauldron* cauldron = cauldron_.Get();
      if (!cauldron || !TipOn(herb_, *camera, from)) return false;
      const Engine::Vector3 mouth = camera->WorldToScreenPoint(cauldron->GetTransform().Position());
      to = {mouth.x, mouth.y};
      return mouth.z > camera->NearClipPlane();
    }
    case Step::None:
      break;
  }
  return false;
}

bool Guide::ButtonTip(const Engine::Button* button, Engine::Vector2& tip) {
  if (!button || !button->GetSceneObject().ActiveInHierarchy()) return false;
  const auto* rect = button->GetComponent<Engine::RectTransform>();
  if (!rect || !rect->GetCanvas()) return false;
  tip = TipOn(rect->ScreenRect());
  return true;
}

// A third of the way down from where a press picks the object (its collider's middle) to
// the bottom of its drawn rectangle: on the object, and below its middle.
bool Guide::TipOn(const DrawnRect& target, const Engine::Camera& camera, Engine::Vector2& tip) {
  Engine::Rect rect;
  if (!target.OnScreen(camera, rect)) return false;
  const Engine::Vector3 aim = camera.WorldToScreenPoint(target.AimPoint());
  tip = {aim.x, aim.y - (aim.y - rect.y) / 3};
  return true;
}

Engine::Vector2 Guide::TipOn(const Engine::Rect& pixels) {
  return {pixels.x + pixels.width * 0.5f, pixels.y + pixels.height * kTipHeight};
}

void Guide::PlaceHand(const Engine::Vector2& from, const Engine::Vector2& to) {
  const bool drag = from != to;
  const float cycle = drag ? kDragCycle : kTapCycle;
  const float t = std::fmod(shownFor_, cycle);
  float press = 0;
  if (drag) {
    tip_ = from + (to - from) * Smooth((t - kDragStart) / (kDragEnd - kDragStart));
    press = t < kDragStart ? Smooth(t / kDragStart) : std::max(0.0f, 1 - (t - kDragEnd) / 0.2f);
  } else {
    tip_ = from;
    press = Bump(t, 0.5f, 0.8f);
  }
  shownFor_ += Engine::Time::DeltaTime();
  const Engine::Canvas* canvas = Ui()->Canvas();
  hand->SetAnchoredPosition(canvas->ScreenToCanvasPoint(tip_));
  const float scale = 1 - kPressDepth * press;
  hand->GetTransform().SetLocalScale({scale, scale, 1});
  hand->GetSceneObject().SetActive(true);
}

void Guide::HideHand() {
  shownFor_ = 0;
  if (hand) hand->GetSceneObject().SetActive(false);
}
