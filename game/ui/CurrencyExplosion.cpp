#include "game/ui/CurrencyExplosion.h"

#include "engine/content/ClassBuilder.h"

void CurrencyExplosion::Reflect(Engine::ClassBuilder<CurrencyExplosion>& c) {
  c.Field("value", &CurrencyExplosion::value)
      .Field("homing", &CurrencyExplosion::homing)
      .RequireComponent<Engine::ParticleSystem>();
}

bool CurrencyExplosion::Done() const {
  return !particleSystem->IsPlaying() && particleSystem->ParticleCount() == 0;
}

void CurrencyExplosion::Init(int32_t count) {
  particleSystem = GetComponent<Engine::ParticleSystem>();
  Engine::ParticleSystem& system = *particleSystem;
  // Summed wide: count + 2 may not fit in 32 bits. A system without a duration has no time
  // to emit in: it emits nothing rather than at an infinite rate.
  const float coins = static_cast<float>(static_cast<int64_t>(count) + 2);
  system.rateOverTime = system.duration > 0.0f ? coins / system.duration : 0.0f;
  system.maxParticles = count;
}

int32_t CurrencyExplosion::GetCollisionEvents(const Engine::SceneObject& object) const {
  return particleSystem->GetCollisionEvents(object);
}

void CurrencyExplosion::AimAt(Engine::Transform& counter) {
  if (homing) particleSystem->attractor = &counter;
}
