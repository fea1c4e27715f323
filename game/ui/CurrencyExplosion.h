#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"

// A burst of coin particles, the root of the coin-burst template beside its particle system:
// each particle that reaches the coin counter is worth `value` coins. With `homing` set, the
// particles are drawn to the counter that made the burst, wherever it burst from.
class CurrencyExplosion final : public Engine::Behaviour {
 public:
  using Super = Engine::Behaviour;
  int32_t Value() const { return value; }
  // Whether the burst is over: its particle system no longer plays and no particle lives.
  // NullReferenceError before Init.
  bool Done() const;

  // Sets the burst up for `count` coins: over the system's duration it would emit count + 2
  // particles, but never more than `count` at once (none if it has no positive duration).
  void Init(int32_t count);
  // Draws the particles to `counter` when the burst homes; else leaves them as they fly.
  // NullReferenceError before Init.
  void AimAt(Engine::Transform& counter);
  // How many of the burst's particles hit `object` in the latest physics step.
  int32_t GetCollisionEvents(const Engine::SceneObject& object) const;

  static void Reflect(Engine::ClassBuilder<CurrencyExplosion>& c);

 private:
  int32_t value = 1;
  bool homing = false;
  Engine::Ref<Engine::ParticleSystem> particleSystem;  // found by Init
};
