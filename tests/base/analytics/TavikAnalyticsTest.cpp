/*
 * Checks the text form of level numbers and that the dummy analytics stays silent. The dummy is
 * driven through a pointer to the TavikAnalytics base, the way a caller holding the interface
 * would use it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/analytics/TavikAnalytics.h"
#include "base/analytics/TavikAnalyticsDummy.h"
#include "engine/core/LogCapture.h"

namespace {

using Tavik::Base::TavikAnalytics;
using Tavik::Base::TavikAnalyticsDummy;

struct LevelNameCase {
  int32_t level;
  const char* text;
};

TEST(TavikAnalyticsTest, LevelToStringIsThePlainDecimalNumber) {
  // Negative levels keep their sign, and INT32_MIN is included because its magnitude does not fit
  // in int32_t.
  const std::vector<LevelNameCase> cases = {
      {0, "Level_0"},
      {7, "Level_7"},
      {12, "Level_12"},
      {-3, "Level_-3"},
      {INT32_MIN, "Level_-2147483648"},
  };
  for (const LevelNameCase& c : cases)
    EXPECT_EQ(TavikAnalytics::LevelToString(c.level), c.text);
}

TEST(TavikAnalyticsDummyTest, ReportsNothingAndLogsNothing) {
  // The capture has to exist before the first call, or an early log entry would be missed.
  Engine::LogCapture logs;
  const std::unique_ptr<TavikAnalytics> analytics = std::make_unique<TavikAnalyticsDummy>();
  analytics->OnLevelStarted(1);
  analytics->OnLevelCompleted(1);
  analytics->OnLevelCompleted(1, 300);
  analytics->OnLevelFailed(2);
  analytics->OnLevelFailed(2, 0);
  analytics->TrackDesignEvent("potion:mixed", 1.5f);
  EXPECT_TRUE(logs.Entries().empty());
}

}  // namespace
