/*
 * Checks the random helpers built on the engine's shared generator. A helper and a plain
 * restatement of its rule are traced from the same seed and compared, which fixes the formula as
 * well as the number and order of draws. The last test samples SignedRange directly to show that
 * it skips the gap around zero and gives both signs.
 */
#include <gtest/gtest.h>

#include "base/extensions/VortaRandomHelper.h"
#include "tests/base/extensions/DrawTrace.h"

#include "tests/support/TestWorld.h"

namespace {

using Engine::Random;
using Engine::Vector3;
using Tavik::Base::VortaRandomHelper;
using Testing::ExpectSameTrace;
using Testing::TraceShared;

// Each operation next to the rule it must follow on the shared generator's draws.
class VortaRandomHelperTest : public Testing::BareWorld {};

TEST_F(VortaRandomHelperTest, EveryOperationFollowsItsRuleWithItsNumberOfDraws) {
  ExpectSameTrace(TraceShared(41, 200, [] { return VortaRandomHelper::Sign(); }),
                  TraceShared(41, 200, [] { return Random::Value() - 0.5f >= 0 ? 1.0f : -1.0f; }));
  ExpectSameTrace(TraceShared(42, 200, [] { return VortaRandomHelper::SignAsInt(); }),
                  TraceShared(42, 200, [] { return Random::Value() - 0.5f >= 0 ? 1 : -1; }));
  // Strictly greater, so a draw of exactly 0.5 gives false, although Sign gives +1 for the same
  // draw.
  ExpectSameTrace(TraceShared(43, 200, [] { return VortaRandomHelper::Bool(); }),
                  TraceShared(43, 200, [] { return Random::Value() > 0.5f; }));
  ExpectSameTrace(TraceShared(44, 200, [] { return VortaRandomHelper::SignedRange(2, 3); }),
                  TraceShared(44, 200, [] {
                    const float v = Random::Value();  // the sign is drawn first
                    // The magnitude is drawn whatever the sign turns out to be: v = 0.3 and m =
                    // 2.4 give -2.4.
                    const float m = Random::Range(2.0f, 3.0f);
                    return v - 0.5f >= 0 ? m : -m;
                  }));
}

TEST_F(VortaRandomHelperTest, RangeDrawsXThenYThenZ) {
  // Ranges far apart, so drawing in another order gives other values.
  const Vector3 min(0, 10, 100), max(1, 12, 104);
  ExpectSameTrace(TraceShared(45, 50, [&] { return VortaRandomHelper::Range(min, max); }),
                  TraceShared(45, 50, [] {
                    // Separate statements fix the order of the draws; as arguments of one
                    // constructor call the three could be evaluated in any order.
                    const float x = Random::Range(0.0f, 1.0f);
                    const float y = Random::Range(10.0f, 12.0f);
                    const float z = Random::Range(100.0f, 104.0f);
                    return Vector3(x, y, z);
                  }));
}

TEST_F(VortaRandomHelperTest, SignedRangeNeverFallsBetweenTheNegatedAndThePlainRange) {
  // The generator is shared state, so seeding it here keeps the counts independent of earlier
  // draws.
  Random::InitState(46);
  int negative = 0;
  for (int i = 0; i < 400; ++i) {
    const float value = VortaRandomHelper::SignedRange(2, 3);
    EXPECT_TRUE((value >= 2 && value <= 3) || (value >= -3 && value <= -2)) << value;
    negative += value < 0;
  }
  EXPECT_GT(negative, 100);
  EXPECT_LT(negative, 300);
}

}  // namespace
