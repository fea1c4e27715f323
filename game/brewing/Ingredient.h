#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/RigidBody.h"
#include "game/brewing/IngredientEffect.h"
#include "game/brewing/IngredientsInPlay.h"
#include "game/brewing/MagicType.h"

namespace Engine {
class TouchSelector;
}  // namespace Engine

// Something the player drags into the cauldron: the root of an object with a rigid body,
// colliders and one or more effects. A touch selection bound to its handlers picks it up and
// lets it go; letting it go above the cauldron throws it in, anywhere else it just falls.
// Once it has fallen out of the shop (below y = -5) its object is switched off for good.
// While switched on and not yet in a potion it counts among the world's IngredientsInPlay.
class Ingredient : public Engine::Behaviour {
 public:
  using Super = Engine::Behaviour;
  // Below this world height an ingredient has left the shop.
  static constexpr float kFallOutHeight = -5.0f;

  // The effects of positive strength on its object and on its active descendants when it
  // woke, in hierarchy order; never changed afterwards.
  const std::vector<Engine::Ref<IngredientEffect>>& Effects() const { return effects; }
  bool ContainsEffect(const Engine::Ref<MagicType>& magic) const;
  // The strength of the first of its effects of that type; 0 when it has none.
  int32_t GetStrength(const Engine::Ref<MagicType>& magic) const;

  // Bound in content to the touch selection's reports; the selector is not used.
  // Picked up: announces it, lifts it 0.5 off where it lies and holds it still (kinematic).
  void OnSelectedHandler(Engine::Ref<Engine::TouchSelector> selector);
  // Let go: physics takes it again, and if the cauldron's volume lies below it, it is thrown
  // down into it; otherwise it is announced as dropped and falls as it is.
  void OnDeselectedHandler(Engine::Ref<Engine::TouchSelector> selector);

  // It went into a potion: spent for good, it no longer counts among those in play.
  void PutInPotion();
  bool InPotion() const { return inPotion; }
  // Back at rest where and as it lay when it woke (held still or not, as then): for a level's
  // own ingredients, on the counter as the level began, where a drag can reach it.
  void PutBack();

  static void Reflect(Engine::ClassBuilder<Ingredient>& c);

 protected:
  void Wake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  // Whether the cauldron's trigger volume lies within reach straight below the centre of mass.
  bool AboveCauldron() const;
  const IngredientEffect* FindEffect(const Engine::Ref<MagicType>& magic) const;

  IngredientsInPlay& InPlay() const;
  void LeavePlay();

  Engine::Ref<Engine::RigidBody> body;
  std::vector<Engine::Ref<IngredientEffect>> effects;
  Engine::Vector3 restPosition;
  Engine::Quaternion restRotation;
  bool restKinematic = false;
  bool inPotion = false;
  bool inPlay = false;  // counted among the world's ingredients in play
};
