#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"
#include "engine/physics/Collider.h"
#include "engine/ui/TextField.h"
#include "game/ui/CurrencyExplosion.h"

// The coin counter, a UI element that counts rewards up visibly. A reward makes a burst of
// coin particles (an instance of `currencyExplosionFab`) at a point; every particle that hits
// the collider on the counter's object adds its coins to the shown number, and once every
// burst is over the number is set to the total the latest reward promised, whether or not
// every particle arrived.
class CurrencyCounter final : public Engine::Behaviour {
 public:
  using Super = Engine::Behaviour;
  // Called when a reward starts while none runs, and when the last burst is over. Both are
  // made anew when the counter wakes: only listeners added after that are called, so
  // content does not bind them.
  Engine::Event<> OnCountStart;
  Engine::Event<> OnCountDone;

  // From a reward's start until its bursts, and those of the rewards after it, are over.
  bool IsCounting() const { return isCounting; }

  // Shows `value` coins.
  void SetValue(int32_t value);
  // A reward of `coinCount` coins of the burst template's value, on top of the number shown.
  // NullReferenceError without a burst template.
  void RewardCoins(const Engine::Vector3& position, int32_t coinCount);
  // A burst of `coinCount` coins at the world position, after which the counter shows
  // `endTotalAmount` (a later reward's total replaces it).
  void RewardCoins(const Engine::Vector3& position, int32_t coinCount, int32_t endTotalAmount);

  static void Reflect(Engine::ClassBuilder<CurrencyCounter>& c);

 protected:
  void Wake() override;
  // Retires the bursts that are over, and settles on the promised total after the last.
  void Update() override;
  // Counts the coins of a burst's particles that hit this object in the latest physics step,
  // and plays the burst's sound for them.
  void OnParticleHit(Engine::SceneObject& particleSystemObject) override;
  // The bursts go with the counter; the count stays where it was.
  void OnDisable() override;

 private:
  void Settle();

  Engine::Ref<Engine::TextField> text;
  Engine::Ref<Engine::Collider> collider;  // what the particles hit; not read here
  Engine::Ref<CurrencyExplosion> currencyExplosionFab;
  std::vector<Engine::Ref<CurrencyExplosion>> explosions;  // running, oldest first
  int32_t cachedCoins = 0;
  // When the last arrival ticked, in game seconds: coins that arrive in a stream tick at most
  // every kTickSpacing, a rattle rather than a buzz.
  double lastTick = -1e9;
  int32_t cahcedTotalAfterReward = 0;
  bool isCounting = false;
};
