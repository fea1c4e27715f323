#pragma once

#include "base/ads/TavikAds.h"

namespace Tavik::Base {

// Shows nothing and completes every request at once: interstitials call their done
// callback and rewarded videos their success callback within the call (an empty callback
// throws Engine::NullReferenceError). A rewarded video is always ready; readiness never
// changes, so OnRewardVideoReadyChanged is never raised. Logs nothing.
class TavikAdsDummy : public TavikAds {
 public:
  void ShowBanner(std::string placement) override;
  void HideBanner() override;
  void ShowInterstitial(int32_t level, std::string placement,
                        Engine::Callback<> doneCallback) override;
  bool IsRewardedVideoReady() override;
  void SuggestRewardedVideo(std::string placement) override;
  void ShowRewardVideo(std::string placement, Engine::Callback<> successCallback,
                       Engine::Callback<> failCallback) override;
};

}  // namespace Tavik::Base
