/*
 * Checks the easing function at single points against a table of expected values, then at and
 * beyond both ends of its range, then the names under which content can refer to the curves. The
 * table serves the first and last tests, while the middle one walks the enum by number. No test
 * here steps a world; only the registry test has to register types before it looks them up.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenTypes.h"

namespace {

using Engine::ApplyEase;
using Engine::Ease;

struct EaseCase {
  Ease ease;
  const char* name;
  float t;
  float expected;
};

// Values of the usual easing formulas, worked out independently of the code.
const std::vector<EaseCase> kCases = {
    {Ease::Linear, "Linear", 0.25f, 0.25f},
    {Ease::InQuad, "InQuad", 0.5f, 0.25f},
    {Ease::OutQuad, "OutQuad", 0.5f, 0.75f},
    {Ease::InOutQuad, "InOutQuad", 0.25f, 0.125f},
    {Ease::InOutQuad, "InOutQuad", 0.75f, 0.875f},
    {Ease::InCubic, "InCubic", 0.5f, 0.125f},
    {Ease::OutCubic, "OutCubic", 0.5f, 0.875f},
    {Ease::InOutCubic, "InOutCubic", 0.25f, 0.0625f},
    {Ease::InOutCubic, "InOutCubic", 0.75f, 0.9375f},
    {Ease::InSine, "InSine", 0.5f, 0.2928932f},
    {Ease::OutSine, "OutSine", 0.5f, 0.7071068f},
    {Ease::InOutSine, "InOutSine", 0.25f, 0.1464466f},
    {Ease::InBack, "InBack", 0.5f, -0.0876975f},   // dips below the start
    {Ease::OutBack, "OutBack", 0.5f, 1.0876975f},  // overshoots the end
    {Ease::InOutBack, "InOutBack", 0.25f, -0.0996818f},
    {Ease::InOutBack, "InOutBack", 0.75f, 1.0996818f},
    {Ease::InElastic, "InElastic", 0.5f, -0.015625f},
    {Ease::OutElastic, "OutElastic", 0.3f, 0.875f},
    {Ease::OutElastic, "OutElastic", 0.5f, 1.015625f},
    {Ease::InOutElastic, "InOutElastic", 0.25f, 0.0119694f},
    {Ease::InOutElastic, "InOutElastic", 0.75f, 0.9880306f},
};

TEST(EaseTest, CurvesMatchTheirFormulas) {
  for (const EaseCase& c : kCases) {
    // The tolerance is absolute and just wide enough for float rounding, as the table gives
    // rounded decimals such as 0.2928932.
    EXPECT_NEAR(ApplyEase(c.ease, c.t), c.expected, 2e-6f) << c.name << " at " << c.t;
  }
}

TEST(EaseTest, EveryCurveStartsAndEndsExactlyAndHoldsOutsideTheRange) {
  // Relies on the enumerators running from 0 without gaps and on InOutElastic being the last; a
  // curve added after it is not visited until this bound moves.
  for (int e = 0; e <= static_cast<int>(Ease::InOutElastic); ++e) {
    const Ease ease = static_cast<Ease>(e);
    EXPECT_EQ(ApplyEase(ease, 0.0f), 0.0f) << e;
    EXPECT_EQ(ApplyEase(ease, 1.0f), 1.0f) << e;
    EXPECT_EQ(ApplyEase(ease, -0.5f), 0.0f) << e;
    EXPECT_EQ(ApplyEase(ease, 1.5f), 1.0f) << e;
    // NaN compares false with everything, so it needs its own check: it has to end up at the start
    // value.
    EXPECT_EQ(ApplyEase(ease, std::nanf("")), 0.0f) << e;
  }
}

TEST(EaseTest, ContentNamesEveryCurve) {
  Engine::RegisterEngineTypes();
  Engine::RegisterTweenTypes();
  const auto* names = Engine::TypeRegistry::Instance().EnumValues(typeid(Ease));
  ASSERT_NE(names, nullptr);
  // The size check catches a curve missing from the registry, or an extra name, even when the
  // table above has no row for it.
  ASSERT_EQ(names->size(), static_cast<size_t>(Ease::InOutElastic) + 1);
  for (const EaseCase& c : kCases) {
    bool found = false;
    for (const auto& [name, value] : *names)
      found |= name == c.name && value == static_cast<int64_t>(c.ease);
    EXPECT_TRUE(found) << c.name;
  }
}

}  // namespace
