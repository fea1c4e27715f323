/*
 * Counts a reward up on screen while its particle bursts fly, then corrects the number to the
 * promised total. RewardCoins spawns a burst and stores the total, OnParticleHit raises the shown
 * number as coins land, and Update drops finished bursts until none is left and Settle runs. The
 * bursts share one cachedCoins, and the latest reward's total wins.
 */
#include "game/ui/CurrencyCounter.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/content/ClassBuilder.h"
#include "engine/content/Instantiate.h"
#include "engine/core/Time.h"

namespace {

// Coin sums are worked out wide and kept to what the counter holds, so that no reward
// overflows it.
int32_t Coins(int64_t sum) {
  // The clamp comes before the narrowing cast, so a sum past the 32-bit range sticks at the
  // nearest limit instead of wrapping.
  return static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

constexpr double kTickSpacing = 0.07;

}  // namespace

void CurrencyCounter::Reflect(Engine::ClassBuilder<CurrencyCounter>& c) {
  c.Field("text", &CurrencyCounter::text)
      .Field("collider", &CurrencyCounter::collider)
      .Field("currencyExplosionFab", &CurrencyCounter::currencyExplosionFab)
      .Method("SetValue", &CurrencyCounter::SetValue);
}

void CurrencyCounter::Wake() {
  explosions.clear();
  OnCountStart = Engine::Event<>();
  OnCountStart.RemoveAllListeners();
  OnCountDone = Engine::Event<>();
  OnCountDone.RemoveAllListeners();
}

void CurrencyCounter::SetValue(int32_t value) {
  cachedCoins = value;
  text->SetMadeText(std::to_string(value));
}

void CurrencyCounter::RewardCoins(const Engine::Vector3& position, int32_t coinCount) {
  // Widened before the multiplication, which could overflow 32 bits. With 10 shown, 3 coins of
  // value 5 promise 25.
  const int64_t reward = static_cast<int64_t>(coinCount) * currencyExplosionFab->Value();
  RewardCoins(position, coinCount, Coins(cachedCoins + reward));
}

void CurrencyCounter::RewardCoins(const Engine::Vector3& position, int32_t coinCount,
                                  int32_t endTotalAmount) {
  // A reward that joins a running count raises no second start event.
  if (!isCounting) OnCountStart.Invoke();
  isCounting = true;
  CurrencyExplosion& burst = Engine::Instantiate(*currencyExplosionFab, GetTransform().Parent(),
                                                 position, Engine::IdentityRotation());
  // Init must come before AimAt, because it finds the particle system that AimAt writes to.
  burst.Init(coinCount);
  burst.AimAt(GetTransform());
  explosions.emplace_back(burst);
  cahcedTotalAfterReward = endTotalAmount;
}

void CurrencyCounter::Update() {
  if (explosions.empty()) return;
  // Walks from the back, so erasing an entry shifts only entries already visited.
  for (size_t i = explosions.size(); i-- > 0;) {
    // A burst destroyed by someone else is over too.
    CurrencyExplosion* burst = explosions[i].Get();
    if (burst && !burst->Done()) continue;
    if (burst) Engine::Object::Destroy(burst->GetSceneObject());
    explosions.erase(explosions.begin() + static_cast<std::ptrdiff_t>(i));
  }
  if (explosions.empty()) Settle();
}

void CurrencyCounter::Settle() {
  cachedCoins = cahcedTotalAfterReward;
  SetValue(cachedCoins);
  // Cleared before the event, so a listener that starts another reward from it gets a fresh
  // OnCountStart.
  isCounting = false;
  OnCountDone.Invoke();
}

void CurrencyCounter::OnParticleHit(Engine::SceneObject& particleSystemObject) {
  const CurrencyExplosion* burst = particleSystemObject.GetComponent<CurrencyExplosion>();
  if (!burst) return;
  const int64_t hits = burst->GetCollisionEvents(GetSceneObject());
  // SetValue also moves cachedCoins, so later hits add to this sum: from 10, 2 hits of value 5
  // show 20.
  SetValue(Coins(cachedCoins + hits * burst->Value()));
  // A burst's sound, if it has one, marks the coins' arrival rather than the burst's start.
  if (hits == 0 || Engine::Time::Now() - lastTick < kTickSpacing) return;
  if (Engine::SoundPlayer* tick = particleSystemObject.GetComponent<Engine::SoundPlayer>()) {
    tick->PlayOneShot();
    lastTick = Engine::Time::Now();
  }
}

void CurrencyCounter::OnDisable() {
  for (const Engine::Ref<CurrencyExplosion>& burst : explosions) {
    if (CurrencyExplosion* live = burst.Get()) Engine::Object::Destroy(live->GetSceneObject());
  }
  explosions.clear();
}
