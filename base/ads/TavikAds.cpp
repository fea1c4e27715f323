/*
 * Holds the state shared by advertising implementations: the non-reward switch, the interstitial
 * pacing and the readiness listeners. Both pacing presets go through SetISIntervalAndRvCooldown,
 * which overwrites all four numbers, so the last call wins.
 */
#include "base/ads/TavikAds.h"

namespace Tavik::Base {

void TavikAds::SetShowsNonRewardAds(bool showAds) {
  showsNonRewardAds = showAds;
}

void TavikAds::UseLevelBasedISInterval(int32_t levels, int32_t cooldownFromRV) {
  // The levels pair comes first in the argument list: (3, 1) stores 3 and 1 for levels and 0 for
  // both seconds fields.
  SetISIntervalAndRvCooldown(levels, cooldownFromRV, 0, 0);
}

void TavikAds::UseTimeBasedISInterval(int32_t seconds, int32_t cooldownFromRV) {
  SetISIntervalAndRvCooldown(0, 0, seconds, cooldownFromRV);
}

void TavikAds::SetISIntervalAndRvCooldown(int32_t levels, int32_t levelCooldown, int32_t second,
                                          int32_t secondsCooldown) {
  iSIntervalLevels = levels;
  rVCooldownLevels = levelCooldown;
  iSIntervalSeconds = second;
  rVCooldownSeconds = secondsCooldown;
}

void TavikAds::AddOnRewardVideoReadyChanged(Engine::Callback<bool> listener) {
  onRewardVideoReadyChanged.AddListener(listener);
}

void TavikAds::RemoveOnRewardVideoReadyChanged(const Engine::Callback<bool>& listener) {
  onRewardVideoReadyChanged.RemoveListener(listener);
}

void TavikAds::RaiseOnRewardVideoReadyChanged(bool ready) {
  onRewardVideoReadyChanged.Invoke(ready);
}

}  // namespace Tavik::Base
