/*
 * Table-driven checks of the step rounding, angle and 2D rotation helpers. The rounding tables
 * hold function pointers, so one loop can run the Round, Floor and Ceil forms on the inputs that
 * set them apart, such as halves, negative values and negative steps. The float and integer forms
 * differ at the edges: a zero step gives a non-finite float but an integer 0, and integer results
 * that do not fit are held at the limits of int32_t.
 */
#include "base/math/MiscMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace Tavik::Base {
namespace {

constexpr int32_t kIntMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kIntMin = std::numeric_limits<int32_t>::min();

TEST(MiscMathTest, FloatStepsRoundHalvesToEvenAndFloorAndCeilAsUsual) {
  struct Case {
    std::string name;
    float (*operation)(float, float);
    float f, step, expected;
  };
  // The value is divided by the step, made whole and multiplied back. Halves go to the even
  // neighbour: 12.5 / 5 = 2.5 becomes 2 and gives 10, while 17.5 / 5 = 3.5 becomes 4 and gives 20.
  // The sign of the step cancels out: 12 / -5 = -2.4 becomes -2, and -2 * -5 = 10.
  const std::vector<Case> cases = {
      {"RoundTo 2.5 steps goes down to 2", &MiscMath::RoundTo, 12.5f, 5, 10},
      {"RoundTo 3.5 steps goes up to 4", &MiscMath::RoundTo, 17.5f, 5, 20},
      {"RoundTo 1.5 steps goes up to 2", &MiscMath::RoundTo, 7.5f, 5, 10},
      {"RoundTo -2.5 steps goes to -2", &MiscMath::RoundTo, -12.5f, 5, -10},
      {"RoundTo 0.5 goes to 0", &MiscMath::RoundTo, 0.5f, 1, 0},
      {"RoundTo below a half", &MiscMath::RoundTo, 1.3f, 0.25f, 1.25f},
      {"RoundTo a negative step", &MiscMath::RoundTo, 12, -5, 10},
      {"FloorTo", &MiscMath::FloorTo, 7.9f, 2, 6},
      {"FloorTo a negative value", &MiscMath::FloorTo, -1, 5, -5},
      {"FloorTo a whole step", &MiscMath::FloorTo, 10, 5, 10},
      {"CeilTo", &MiscMath::CeilTo, 1, 5, 5},
      {"CeilTo a fraction of a step", &MiscMath::CeilTo, 0.3f, 0.25f, 0.5f},
      {"CeilTo a negative value", &MiscMath::CeilTo, -1, 5, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.operation(c.f, c.step), c.expected);
  }
  // Dividing 1 by 0 gives infinity, and infinity times 0 is not-a-number; the check accepts
  // either, since neither is finite.
  for (auto* operation : {&MiscMath::RoundTo, &MiscMath::FloorTo, &MiscMath::CeilTo}) {
    EXPECT_FALSE(std::isfinite(operation(1, 0)));
  }
}

TEST(MiscMathTest, IntegerStepsMultiplyTheWholeQuotientAndSaturateOutOfRange) {
  struct Case {
    std::string name;
    int32_t (*operation)(float, int32_t);
    float f;
    int32_t step, expected;
  };
  // Saturation applies to the quotient and again to the product: -3e9 / 2 = -1.5e9 still fits, but
  // times 2 it is below the lowest integer and is held at kIntMin. A zero step and not-a-number
  // both end in 0, so a caller cannot tell them from a value that really rounds to 0.
  const std::vector<Case> cases = {
      {"RoundToInt 2.5 steps goes down to 2", &MiscMath::RoundToInt, 12.5f, 5, 10},
      {"RoundToInt 3.5 steps goes up to 4", &MiscMath::RoundToInt, 17.5f, 5, 20},
      {"RoundToInt -1.5 steps goes to -2", &MiscMath::RoundToInt, -7.5f, 5, -10},
      {"RoundToInt a third of a step goes down", &MiscMath::RoundToInt, 7, 3, 6},
      {"RoundToInt two thirds go up", &MiscMath::RoundToInt, 8, 3, 9},
      {"RoundToInt a negative step", &MiscMath::RoundToInt, 12, -5, 10},
      {"FloorToInt a negative value", &MiscMath::FloorToInt, -1, 5, -5},
      {"FloorToInt just below a step", &MiscMath::FloorToInt, 9.99f, 5, 5},
      {"CeilToInt", &MiscMath::CeilToInt, 1, 5, 5},
      {"CeilToInt a negative value", &MiscMath::CeilToInt, -4, 5, 0},
      {"CeilToInt a whole step", &MiscMath::CeilToInt, 5, 5, 5},
      {"a quotient past the top", &MiscMath::RoundToInt, 3e9f, 1, kIntMax},
      {"a quotient past the bottom", &MiscMath::CeilToInt, -3e9f, 1, kIntMin},
      {"a product past the bottom", &MiscMath::FloorToInt, -3e9f, 2, kIntMin},
      {"the lowest integer itself", &MiscMath::RoundToInt, -2147483648.0f, 1, kIntMin},
      {"a zero step", &MiscMath::FloorToInt, 1, 0, 0},
      {"a zero step and a zero value", &MiscMath::RoundToInt, 0, 0, 0},
      {"not-a-number", &MiscMath::CeilToInt, std::nanf(""), 5, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.operation(c.f, c.step), c.expected);
  }
}

TEST(MiscMathTest, ShortAngleTakesOffOneTurnAbove180) {
  struct Case {
    float angle, expected;
  };
  // At most one turn is taken off, and only above 180: 540 becomes 180, while -190 is left alone
  // and not raised to 170. Results therefore lie within -180 to 180 only for inputs from -180 to
  // 540.
  for (const Case& c : std::vector<Case>{
           {190, -170}, {180, 180}, {181, -179}, {360, 0}, {540, 180}, {-190, -190}, {45, 45}}) {
    EXPECT_EQ(MiscMath::GetShortAngle(c.angle), c.expected) << c.angle;
  }
}

TEST(MiscMathTest, LookRotation2DTurnsUpOntoTheDirectionAboutZ) {
  struct Case {
    Engine::Vector2 direction;
    float degreesAboutZ;
  };
  // Angles count from up, positive towards the left: (-1, 0) is 90 and (1, 0) is -90. The length
  // of the direction has no effect, as (3, 3) shows, and a zero vector gives no turn.
  const std::vector<Case> cases = {
      {{0, 1}, 0}, {{-1, 0}, 90}, {{1, 0}, -90}, {{0, -1}, 180}, {{3, 3}, -45}, {{0, 0}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.direction.x) + ", " + std::to_string(c.direction.y));
    const Engine::Quaternion q = MiscMath::LookRotation2D(c.direction);
    const Engine::Quaternion expected = Engine::Euler(Engine::Vector3(0, 0, c.degreesAboutZ));
    // A quaternion and its negative are the same rotation, so the absolute dot product is held
    // against 1 and the components are not compared. The half turn needs this most, since either
    // sign may come out there.
    EXPECT_NEAR(std::abs(glm::dot(q, expected)), 1.0f, 1e-6f);
  }
}

}  // namespace
}  // namespace Tavik::Base
