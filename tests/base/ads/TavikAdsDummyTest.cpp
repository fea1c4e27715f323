/*
 * Tests the pacing numbers, the readiness event and the callback behaviour of the ads facade.
 * AdsProbe derives from the dummy to reach what is not public, while Calls counts what comes back
 * through the callbacks. The dummy answers inside the call itself, so the tests check their
 * counters straight after each request and need no world or stepping.
 */
#include "base/ads/TavikAdsDummy.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/NullReferenceError.h"

namespace {

using Engine::Callback;
using Tavik::Base::TavikAdsDummy;

// Reads the pacing the facade keeps for implementations, and raises its readiness event.
class AdsProbe : public TavikAdsDummy {
 public:
  // The order matters to the expected vectors: interval seconds, cooldown seconds, interval
  // levels, cooldown levels.
  std::vector<int> Pacing() const {
    return {iSIntervalSeconds, rVCooldownSeconds, iSIntervalLevels, rVCooldownLevels};
  }
  void ReadinessChanged(bool ready) { RaiseOnRewardVideoReadyChanged(ready); }
};

struct Calls {
  int done = 0, success = 0, fail = 0;
  std::vector<bool> readiness;
  void Done() { ++done; }
  void Success() { ++success; }
  void Fail() { ++fail; }
  void Ready(bool ready) { readiness.push_back(ready); }
};

TEST(TavikAdsTest, ANewFacadeCombinesBothPacingFamiliesAndShowsNoAds) {
  const AdsProbe ads;
  // A new facade has values in both families: 30 seconds for each time, 0 levels for the interval
  // and 1 for the cooldown.
  EXPECT_EQ(ads.Pacing(), (std::vector<int>{30, 30, 0, 1}));
  EXPECT_FALSE(ads.ShowsNonRewardAds());
}

TEST(TavikAdsTest, EachPacingFamilyClearsTheOther) {
  AdsProbe ads;
  ads.UseLevelBasedISInterval(3, 2);
  EXPECT_EQ(ads.Pacing(), (std::vector<int>{0, 0, 3, 2}));
  ads.UseTimeBasedISInterval(60, 45);
  EXPECT_EQ(ads.Pacing(), (std::vector<int>{60, 45, 0, 0}));
  // The arguments come levels first, then seconds, so (4, 5, 6, 7) reads back as {6, 7, 4, 5}.
  ads.SetISIntervalAndRvCooldown(4, 5, 6, 7);
  EXPECT_EQ(ads.Pacing(), (std::vector<int>{6, 7, 4, 5}));
}

TEST(TavikAdsTest, ShowsNonRewardAdsIsWhatWasLastSet) {
  AdsProbe ads;
  ads.SetShowsNonRewardAds(true);
  EXPECT_TRUE(ads.ShowsNonRewardAds());
  ads.SetShowsNonRewardAds(false);
  EXPECT_FALSE(ads.ShowsNonRewardAds());
}

TEST(TavikAdsTest, ReadinessListenersAreCalledUntilRemoved) {
  AdsProbe ads;
  Calls calls;
  ads.AddOnRewardVideoReadyChanged(Callback<bool>(&calls, &Calls::Ready));
  ads.ReadinessChanged(false);
  // This callback is a new object; removal works because it equals the added one by target and
  // method.
  ads.RemoveOnRewardVideoReadyChanged(Callback<bool>(&calls, &Calls::Ready));
  ads.ReadinessChanged(true);
  EXPECT_EQ(calls.readiness, (std::vector<bool>{false}));
}

TEST(TavikAdsDummyTest, EveryRequestCompletesWithinTheCall) {
  TavikAdsDummy ads;
  Calls calls;
  ads.ShowInterstitial(3, "between levels", Callback<>(&calls, &Calls::Done));
  EXPECT_EQ(calls.done, 1);
  EXPECT_TRUE(ads.IsRewardedVideoReady());
  ads.ShowRewardVideo("double coins", Callback<>(&calls, &Calls::Success),
                      Callback<>(&calls, &Calls::Fail));
  EXPECT_EQ(calls.success, 1);
  EXPECT_EQ(calls.fail, 0);
  ads.ShowBanner("bottom");
  ads.HideBanner();
  ads.SuggestRewardedVideo("shop");
  // One done and one success make 2, so the banner and suggestion calls reached no callback.
  EXPECT_EQ(calls.done + calls.success + calls.fail, 2);
}

TEST(TavikAdsDummyTest, TheCompletionCallbackIsRequired) {
  TavikAdsDummy ads;
  Calls calls;
  EXPECT_THROW(ads.ShowInterstitial(1, "between levels", Callback<>()), Engine::NullReferenceError);
  EXPECT_THROW(ads.ShowRewardVideo("shop", Callback<>(), Callback<>(&calls, &Calls::Fail)),
               Engine::NullReferenceError);
  EXPECT_EQ(calls.fail, 0);
  // The fail callback is never called, so it may be left empty.
  EXPECT_NO_THROW(ads.ShowRewardVideo("shop", Callback<>(&calls, &Calls::Success), Callback<>()));
}

}  // namespace
