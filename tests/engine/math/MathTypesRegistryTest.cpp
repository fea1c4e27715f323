/*
 * Checks that animation curves and gradients pass through content JSON in both directions. Text
 * goes through the Read helper and the type's FieldCodec, and anything wrong is collected in a
 * problem list with the path where it was found. The core types are registered by the fixture
 * before a test reads anything.
 */
#include "engine/content/CoreTypes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/content/FieldCodec.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Gradient.h"

namespace Engine {
namespace {

// Reads one value from content JSON; the problems found are kept in `problems`.
template <class T>
T Read(const std::string& json, ContentProblems& problems) {
  // Bad fields end up in `problems`, so callers must check that list as well as the value. Text
  // that is not JSON at all makes parse throw instead.
  ReadContext context("value.json", problems);
  T value;
  FieldCodec<T>::Read(value, nlohmann::json::parse(json), context);
  return value;
}

class MathTypesRegistryTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so every test starts with an empty problem
  // list.
  MathTypesRegistryTest() { RegisterCoreTypes(); }
  ContentProblems problems;
};

TEST_F(MathTypesRegistryTest, ContentHoldsACurveAsItsKeysInAnyOrder) {
  // Fields left out read as 0 here: the first expected key has no inTangent and the second no
  // outTangent. The keys come back ordered by time although the later one is written first.
  const auto curve = Read<AnimationCurve>(R"({"keys": [
      {"time": 1, "value": 2, "inTangent": 3},
      {"time": 0, "value": 1, "outTangent": 4, "inWeight": 0.5, "outWeight": 0.25}]})",
                                          problems);
  EXPECT_TRUE(problems.empty());
  EXPECT_EQ(curve.Keys(),
            (std::vector<Keyframe>{Keyframe(0, 1, 0, 4, 0.5f, 0.25f), Keyframe(1, 2, 3, 0)}));
}

TEST_F(MathTypesRegistryTest, ContentHoldsAGradientWithItsModeByName) {
  // A colour may be an array or a hex string, and three components give an alpha of 1.
  const auto gradient = Read<Gradient>(R"({"mode": "Fixed",
      "colorKeys": [{"color": [0, 1, 0], "time": 0.8}, {"color": "#FF0000", "time": 0.2}],
      "alphaKeys": [{"alpha": 0.5, "time": 0.5}]})",
                                       problems);
  EXPECT_TRUE(problems.empty());
  EXPECT_EQ(gradient.Mode(), GradientMode::Fixed);
  EXPECT_EQ(gradient.ColorKeys(),
            (std::vector<GradientColorKey>{{Color{1, 0, 0, 1}, 0.2f}, {Color{0, 1, 0, 1}, 0.8f}}));
  // Fixed mode takes the green key at 0.8, the first at or after 0.5, and the alpha key exactly at
  // 0.5.
  EXPECT_EQ(gradient.Evaluate(0.5f), (Color{0, 1, 0, 0.5f}));
}

TEST_F(MathTypesRegistryTest, WrittenValuesReadBackTheSame) {
  // Every number in a key differs, so two fields swapped on the way out or in would show.
  AnimationCurve curve({Keyframe(0, 1, 2, 3, 0.1f, 0.2f), Keyframe(4, 5, 6, 7, 0.3f, 0.4f)});
  Gradient gradient;
  gradient.SetKeys({GradientColorKey(Color{0.1f, 0.2f, 0.3f, 1}, 0.4f)},
                   {GradientAlphaKey(0.5f, 0.6f)});
  gradient.SetMode(GradientMode::Fixed);

  EXPECT_EQ(Read<AnimationCurve>(FieldCodec<AnimationCurve>::Write(curve).dump(), problems), curve);
  EXPECT_EQ(Read<Gradient>(FieldCodec<Gradient>::Write(gradient).dump(), problems), gradient);
  EXPECT_TRUE(problems.empty());
}

TEST_F(MathTypesRegistryTest, BadContentIsReportedWhereItIs) {
  Read<AnimationCurve>(R"({"keys": [{"time": 0}, {"time": "soon"}]})", problems);
  Read<Gradient>(R"({"mode": "Smooth", "colorKeys": [{"colour": [1, 1, 1]}]})", problems);
  std::vector<std::string> reported;
  for (const ContentProblem& problem : problems)
    reported.push_back(problem.path + ": " + problem.message);
  // Both faults of the gradient are listed, so reading goes on after a problem. Paths count array
  // items from 0, and the order of the reports is left open.
  EXPECT_THAT(reported, ::testing::UnorderedElementsAre(
                            "/keys/1/time: expected a number, got \"soon\"",
                            "/mode: unknown value \"Smooth\" of GradientMode",
                            "/colorKeys/0/colour: unknown field \"colour\" of GradientColorKey"));
}

}  // namespace
}  // namespace Engine
