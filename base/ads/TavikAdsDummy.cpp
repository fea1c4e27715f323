/*
 * Stands in for an advertising service by answering within each call, so flows that wait for an ad
 * carry on without one.
 */
#include "base/ads/TavikAdsDummy.h"

namespace Tavik::Base {

void TavikAdsDummy::ShowBanner(std::string) {}

void TavikAdsDummy::HideBanner() {}

void TavikAdsDummy::ShowInterstitial(int32_t, std::string, Engine::Callback<> doneCallback) {
  doneCallback();
}

bool TavikAdsDummy::IsRewardedVideoReady() {
  return true;
}

void TavikAdsDummy::SuggestRewardedVideo(std::string) {}

// The fail callback is left unnamed because this path never calls it.
void TavikAdsDummy::ShowRewardVideo(std::string, Engine::Callback<> successCallback,
                                    Engine::Callback<>) {
  successCallback();
}

}  // namespace Tavik::Base
