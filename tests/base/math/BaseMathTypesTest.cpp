/*
 * Checks that the math value types can be read from JSON content once they are registered, and
 * that the library-wide registration includes them. Read parses a text and passes it to the type's
 * FieldCodec, while the fixture does the registration and owns the problem list. An unknown value
 * is reported in that list and not thrown, so the tests look at the list as well as at the result.
 */
#include "base/math/BaseMathTypes.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "base/BaseTypes.h"
#include "base/math/Direction.h"
#include "base/math/MinMax.h"
#include "base/math/Prs.h"
#include "engine/content/FieldCodec.h"
#include "engine/math/GradientMode.h"

namespace Tavik::Base {
namespace {

// Malformed JSON makes parse throw before the codec runs; only what the codec itself objects to
// can end up in problems.
template <class T>
T Read(const std::string& json, Engine::ContentProblems& problems) {
  Engine::ReadContext context("value.json", problems);
  T value{};
  Engine::FieldCodec<T>::Read(value, nlohmann::json::parse(json), context);
  return value;
}

class BaseMathTypesTest : public ::testing::Test {
 protected:
  // The fixture is built anew for each test, so registration has to tolerate being repeated within
  // one process.
  BaseMathTypesTest() { RegisterBaseMathTypes(); }
  Engine::ContentProblems problems;
};

TEST_F(BaseMathTypesTest, ContentSetsMinMaxEndsAsWritten) {
  const auto range = Read<MinMax>(R"({"min": 0.2, "max": 0.8})", problems);
  EXPECT_EQ(range, MinMax(0.2f, 0.8f));
  // Designer data is taken as it is, even with the ends crossed.
  const auto crossed = Read<MinMax>(R"({"min": 0.8, "max": 0.2})", problems);
  // The ends are compared one by one because the MinMax pair constructor would put 0.8 and 0.2 in
  // order.
  EXPECT_EQ(crossed.min, 0.8f);
  EXPECT_EQ(crossed.max, 0.2f);
  EXPECT_TRUE(problems.empty());
}

TEST_F(BaseMathTypesTest, ContentSetsPrsAndNamesDirections) {
  const auto prs = Read<Prs>(
      R"({"position": [1, 2, 3], "rotation": [0, 0, 0, 1], "scale": [2, 2, 2]})", problems);
  EXPECT_EQ(prs,
            Prs(Engine::Vector3(1, 2, 3), Engine::IdentityRotation(), Engine::Vector3(2, 2, 2)));
  EXPECT_EQ(Read<Direction>(R"("Left")", problems), Direction::Left);
  EXPECT_TRUE(problems.empty());

  Read<Direction>(R"("Sideways")", problems);
  // ASSERT ends the test on a wrong count, as problems[0] must not be read from an empty list.
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].message, "unknown value \"Sideways\" of Direction");
}

TEST(BaseMathTypesWiringTest, TheLibraryListsRegisterEveryMathValueType) {
  RegisterBaseTypes();
  for (const char* name : {"MinMax", "Prs", "Keyframe", "AnimationCurve", "GradientColorKey",
                           "GradientAlphaKey", "Gradient"}) {
    EXPECT_NE(Engine::TypeRegistry::Instance().Find(name), nullptr) << name;
  }
  // Enums are looked up by their C++ type, not by name like the types above.
  EXPECT_NE(Engine::TypeRegistry::Instance().EnumValues(typeid(Direction)), nullptr);
  EXPECT_NE(Engine::TypeRegistry::Instance().EnumValues(typeid(Engine::GradientMode)), nullptr);
}

}  // namespace
}  // namespace Tavik::Base
