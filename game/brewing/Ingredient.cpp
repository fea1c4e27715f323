/*
 * Carries an ingredient from the counter into the cauldron or back, and keeps the world's count of
 * ingredients in play right. Waking records the body, the usable effects and the resting pose, on
 * which the later methods rely. Selection freezes and lifts the ingredient; deselection hands it
 * back to physics and either throws it down or announces a drop. Joining and leaving the count are
 * guarded by two flags, so each join is matched by at most one leave.
 */
#include "game/brewing/Ingredient.h"

#include "base/events/CentralBus.h"
#include "base/extensions/LayerMaskHelper.h"
#include "engine/content/ClassBuilder.h"
#include "engine/core/World.h"
// Both complete, for the selector the bound handlers are passed.
#include "engine/input/TouchSelectable.h"
#include "engine/input/TouchSelector.h"
#include "engine/physics/Physics.h"
#include "game/core/Events.h"
#include "game/core/Layers.h"

namespace {

// The drop test: a thin sphere swept straight down from the centre of mass.
constexpr float kDropProbeRadius = 0.1f;
constexpr float kDropProbeReach = 5.0f;
// Picked up, it rises this far above where it lay.
constexpr float kLift = 0.5f;
// Thrown into the cauldron at this speed, in units per second, straight down.
constexpr float kThrowSpeed = 3.0f;

}  // namespace

void Ingredient::Reflect(Engine::ClassBuilder<Ingredient>& c) {
  c.Method("OnSelectedHandler", &Ingredient::OnSelectedHandler)
      .Method("OnDeselectedHandler", &Ingredient::OnDeselectedHandler);
}

void Ingredient::Wake() {
  body = GetComponent<Engine::RigidBody>();
  for (IngredientEffect* effect : GetComponentsInChildren<IngredientEffect>()) {
    // Effects of zero or negative strength are left out here, so the lookups below never see them.
    if (effect->strength > 0) effects.emplace_back(effect);
  }
  restPosition = GetTransform().Position();
  restRotation = GetTransform().Rotation();
  restKinematic = body && body->IsKinematic();
}

IngredientsInPlay& Ingredient::InPlay() const {
  return GetSceneObject().GetWorld().Service<IngredientsInPlay>();
}

void Ingredient::OnEnable() {
  // Once in a potion, an ingredient that is switched on again must not rejoin the count.
  if (inPotion) return;
  inPlay = true;
  InPlay().Join();
}

void Ingredient::OnDisable() {
  LeavePlay();
}

void Ingredient::LeavePlay() {
  // Going into a potion and being switched off later both lead here; the flag makes the count drop
  // by one, not two.
  if (!inPlay) return;
  inPlay = false;
  InPlay().Leave();
}

void Ingredient::PutInPotion() {
  // Set for good, so that OnEnable keeps it out of the count from now on.
  inPotion = true;
  LeavePlay();
}

void Ingredient::PutBack() {
  GetTransform().SetPositionAndRotation(restPosition, restRotation);
  body->SetIsKinematic(restKinematic);
  // Clearing both velocities keeps the motion from before the reset from carrying it off its place
  // again.
  body->SetVelocity({0, 0, 0});
  body->SetAngularVelocity({0, 0, 0});
}

void Ingredient::Update() {
  // Switching off also takes it out of the count, through OnDisable.
  if (GetTransform().Position().y < kFallOutHeight) GetSceneObject().SetActive(false);
}

const IngredientEffect* Ingredient::FindEffect(const Engine::Ref<MagicType>& magic) const {
  for (const Engine::Ref<IngredientEffect>& effect : effects) {
    // The first match wins: with Fire 2 and Fire 5 in that order, the strength reported is 2.
    if (effect->magic == magic) return effect.Get();
  }
  return nullptr;
}

bool Ingredient::ContainsEffect(const Engine::Ref<MagicType>& magic) const {
  return FindEffect(magic) != nullptr;
}

int32_t Ingredient::GetStrength(const Engine::Ref<MagicType>& magic) const {
  const IngredientEffect* effect = FindEffect(magic);
  return effect ? effect->strength : 0;
}

void Ingredient::OnSelectedHandler(Engine::Ref<Engine::TouchSelector> /*selector*/) {
  Tavik::Events::IngredientPickedUp pickedUp;
  pickedUp.ingredient = this;
  Tavik::Events::CentralBus::Raise(pickedUp);
  Engine::Transform& transform = GetTransform();
  transform.SetPosition(transform.Position() + Engine::Vector3(0, kLift, 0));
  body->SetIsKinematic(true);
}

void Ingredient::OnDeselectedHandler(Engine::Ref<Engine::TouchSelector> /*selector*/) {
  // Physics must have the body back first, since the throw works through its velocity.
  body->SetIsKinematic(false);
  if (AboveCauldron()) {
    // The cauldron reports the addition when the ingredient reaches its volume.
    body->SetVelocity({0, -kThrowSpeed, 0});
    // A thrown ingredient is not announced as dropped.
    return;
  }
  Tavik::Events::IngredientDropped dropped;
  dropped.ingredient = this;
  Tavik::Events::CentralBus::Raise(dropped);
}

bool Ingredient::AboveCauldron() const {
  // The mask limits the sweep to the cauldron's trigger layer, so the counter or other ingredients
  // cannot block it. Triggers have to be included explicitly, as the volume is one.
  const int32_t mask = Tavik::Base::LayerMaskHelper::GetMask(Tavik::Base::Layers::CauldronTrigger);
  Engine::RaycastHit hit;
  return Engine::Physics::SphereCast(body->WorldCenterOfMass(), kDropProbeRadius, {0, -1, 0}, hit,
                                     kDropProbeReach, mask,
                                     Engine::QueryTriggerInteraction::Collide);
}
