#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Event.h"

namespace Tavik::Base {

// Facade over an advertising service: banners, interstitials between levels and rewarded
// videos. The base only stores the interstitial pacing; an implementation applies it.
// Exactly one family, seconds or levels, is in force after UseLevelBasedISInterval or
// UseTimeBasedISInterval; the initial values combine both. Main thread only.
class TavikAds {
 public:
  virtual ~TavikAds() = default;

  virtual void ShowBanner(std::string placement) = 0;
  virtual void HideBanner() = 0;
  // Calls doneCallback when the interstitial is over (or was not shown).
  virtual void ShowInterstitial(int32_t level, std::string placement,
                                Engine::Callback<> doneCallback) = 0;
  virtual bool IsRewardedVideoReady() = 0;
  virtual void SuggestRewardedVideo(std::string placement) = 0;
  // Calls successCallback when the video was watched to the end, failCallback otherwise.
  virtual void ShowRewardVideo(std::string placement, Engine::Callback<> successCallback,
                               Engine::Callback<> failCallback) = 0;
  // Whether banners and interstitials may be shown.
  virtual void SetShowsNonRewardAds(bool showAds);
  bool ShowsNonRewardAds() const { return showsNonRewardAds; }

  // Interstitials every `levels` levels, and `cooldownFromRV` levels after a rewarded video;
  // the seconds family is set to 0.
  void UseLevelBasedISInterval(int32_t levels, int32_t cooldownFromRV);
  // Interstitials every `seconds`, and `cooldownFromRV` seconds after a rewarded video; the
  // levels family is set to 0.
  void UseTimeBasedISInterval(int32_t seconds, int32_t cooldownFromRV);
  void SetISIntervalAndRvCooldown(int32_t levels, int32_t levelCooldown, int32_t second,
                                  int32_t secondsCooldown);

  // Listeners of OnRewardVideoReadyChanged, called with the new readiness of a rewarded video.
  void AddOnRewardVideoReadyChanged(Engine::Callback<bool> listener);
  void RemoveOnRewardVideoReadyChanged(const Engine::Callback<bool>& listener);

 protected:
  // For implementations, when the readiness of a rewarded video changes.
  void RaiseOnRewardVideoReadyChanged(bool ready);

  int32_t iSIntervalSeconds = 30;
  int32_t rVCooldownSeconds = 30;
  int32_t iSIntervalLevels = 0;
  int32_t rVCooldownLevels = 1;

 private:
  Engine::Event<bool> onRewardVideoReadyChanged;
  bool showsNonRewardAds = false;
};

}  // namespace Tavik::Base
