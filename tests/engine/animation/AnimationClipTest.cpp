/*
 * These tests check how the keys of an AnimationClip become values and how a ClipBinding writes
 * them into the scene. Clips come from JSON; Bind ties a clip to a root transform, and Sample then
 * writes the pose for a given time, which the tests read back from the objects. A table of
 * single-track cases covers interpolation, key order and times outside the keys. Separate tests
 * cover length, looping and tracks that reach children by path.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationTypes.h"
#include "engine/animation/ClipBinding.h"
#include "tests/support/TestWorld.h"

namespace {

using Engine::AnimationClip;
using Engine::Vector3;

class AnimationClipTest : public Testing::TestWorld {
 protected:
  AnimationClipTest() { Engine::RegisterAnimationTypes(); }

  // The static_cast is unchecked, so the JSON passed in must describe an AnimationClip.
  AnimationClip& Clip(const std::string& json) {
    return static_cast<AnimationClip&>(AssetFromJson(json));
  }
};

// One track sampled at one time, read back from the transform it drives.
struct SampleCase {
  const char* description;
  const char* track;
  float time;
  Vector3 expected;  // position or scale; Euler angles for rotations
};

// GoogleTest finds this by argument-dependent lookup and prints the description in place of the
// struct's raw bytes when a case fails.
void PrintTo(const SampleCase& c, std::ostream* out) {
  *out << c.description;
}

class TrackSampleTest : public AnimationClipTest,
                        public ::testing::WithParamInterface<SampleCase> {};

TEST_P(TrackSampleTest, AppliesTheValueAtTheTime) {
  const SampleCase& c = GetParam();
  // The case's track becomes the sole entry of the array. It has no path, so it drives the bound
  // object itself.
  AnimationClip& clip =
      Clip(std::string(R"({"type": "AnimationClip", "name": "C", "tracks": [)") + c.track + "]}");
  Engine::SceneObject& object = Create("Animated");
  Engine::ClipBinding binding;
  binding.Bind(&clip, object.GetTransform());
  binding.Sample(c.time);
  const Engine::Transform& t = object.GetTransform();
  // The track's own text decides which part of the transform is read back. For rotations, a
  // quaternion and its negative are the same orientation, hence the absolute value of the dot
  // product, which is 1 when the two agree.
  if (std::string(c.track).find("LocalRotation") != std::string::npos) {
    // Compared as orientations: Euler angles near 0 may read back as 360.
    EXPECT_NEAR(std::abs(glm::dot(t.LocalRotation(), Engine::Euler(c.expected))), 1.0f, 1e-6f);
    return;
  }
  // Any track that is neither a rotation nor a scale is read back as a position.
  const bool scale = std::string(c.track).find("LocalScale") != std::string::npos;
  const Vector3 actual = scale ? t.LocalScale() : t.LocalPosition();
  EXPECT_NEAR(actual.x, c.expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, c.expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, c.expected.z, 1e-4f);
}

constexpr const char* kLinearMove =
    R"({"property": "LocalPosition", "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [4, 0, 0]}]})";
// With flat ends the share covered at time t is 3t² - 2t³. At 0.25 that is 0.1875 - 0.03125 =
// 0.15625, and 4 times that is the expected 0.625.
constexpr const char* kSmoothMove =
    R"({"property": "LocalPosition", "interpolation": "Smooth",
        "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [4, 0, 0]}]})";
// The slope at the key at 1 s is (2 - 0) / (2 - 0) = 1 per second, and at the last key 0. Half-way
// between them the curve gives the mean of the keys, 1.5, plus an eighth of the slope difference,
// 0.125, so 1.625.
constexpr const char* kSmoothThrough =
    R"({"property": "LocalPosition", "interpolation": "Smooth", "keys": [{"time": 0, "value": [0, 0, 0]},
        {"time": 1, "value": [1, 0, 0]}, {"time": 2, "value": [2, 0, 0]}]})";
// Sorted, the scale runs from 1 at 0 s to 3 at 2 s, which gives 2 at 1 s.
constexpr const char* kUnsorted =
    R"({"property": "LocalScale", "keys": [{"time": 2, "value": [3, 3, 3]}, {"time": 0, "value": [1, 1, 1]}]})";
// From 350 to 10 degrees the short way is 20 degrees through 0, so a quarter of it is 355 and half
// of it is 0. Blending the bare numbers would give 265 and 180.
constexpr const char* kTurn =
    R"({"property": "LocalRotation", "keys": [{"time": 0, "value": [0, 350, 0]}, {"time": 1, "value": [0, 10, 0]}]})";

INSTANTIATE_TEST_SUITE_P(
    Tracks, TrackSampleTest,
    ::testing::Values(
        SampleCase{"linear halfway", kLinearMove, 0.5f, {2, 0, 0}},
        SampleCase{"before the first key holds it", kLinearMove, -1.0f, {0, 0, 0}},
        SampleCase{"after the last key holds it", kLinearMove, 3.0f, {4, 0, 0}},
        // Flat ends: a quarter of the time covers 5/32 of the way.
        SampleCase{"smooth eases in", kSmoothMove, 0.25f, {0.625f, 0, 0}},
        SampleCase{"smooth halfway is halfway", kSmoothMove, 0.5f, {2, 0, 0}},
        // The inner key's slope is its neighbours' (1/s), the last key's is flat.
        SampleCase{"smooth leaves an inner key at speed", kSmoothThrough, 1.5f, {1.625f, 0, 0}},
        SampleCase{"keys out of order are sorted", kUnsorted, 1.0f, {2, 2, 2}},
        SampleCase{"rotation takes the short way", kTurn, 0.5f, {0, 0, 0}},
        SampleCase{"rotation a quarter of the short way", kTurn, 0.25f, {0, 355, 0}}));

TEST_F(AnimationClipTest, TheLengthDefaultsToTheLatestKeyAndTimeWrapsOrHolds) {
  AnimationClip& held = Clip(R"({"type": "AnimationClip", "name": "Held", "tracks": [)" +
                             std::string(kSmoothThrough) + "]}");
  // This clip has no tracks, so its length can come only from the "length" field.
  AnimationClip& looped =
      Clip(R"({"type": "AnimationClip", "name": "Looped", "loop": true, "length": 0.5})");
  EXPECT_FLOAT_EQ(held.Length(), 2.0f);
  // Without looping, times past either end are held: 5 becomes the length, 2, and -1 becomes 0.
  EXPECT_DOUBLE_EQ(held.ClipTime(5.0), 2.0);
  EXPECT_DOUBLE_EQ(held.ClipTime(-1.0), 0.0);
  EXPECT_FLOAT_EQ(looped.Length(), 0.5f);
  // 1.25 s is two full passes of 0.5 s with 0.25 s left over.
  EXPECT_NEAR(looped.ClipTime(1.25), 0.25, 1e-9);
}

TEST_F(AnimationClipTest, DrivesNamedDescendantsAndSwitchesActivityAtKeys) {
  AnimationClip& clip = Clip(R"({"type": "AnimationClip", "name": "Show", "tracks": [
    {"path": "Body/Hat", "property": "LocalPosition",
     "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [0, 2, 0]}]},
    {"path": "Frog", "property": "Active", "keys": [{"time": 0, "active": false}, {"time": 0.5, "active": true}]},
    {"path": "Missing/Child", "property": "LocalScale", "keys": [{"time": 0, "value": [2, 2, 2]}]}]})");
  Engine::SceneObject& root = Create("Root");
  Engine::SceneObject& hat = Create("Hat", &Create("Body", &root));
  Engine::SceneObject& frog = Create("Frog", &root);
  Engine::ClipBinding binding;
  binding.Bind(&clip, root.GetTransform());

  // At 0.25 s the hat is a quarter of the way to y = 2. Activity is not blended: the frog keeps
  // the first key's false until the second key's time, and that time itself already counts as
  // true.
  binding.Sample(0.25);
  EXPECT_NEAR(hat.GetTransform().LocalPosition().y, 0.5f, 1e-5f);
  EXPECT_FALSE(frog.ActiveSelf());
  binding.Sample(0.5);
  EXPECT_TRUE(frog.ActiveSelf());
  // A path that matches nothing must not fall back to the bound root, whose scale would then read
  // 2.
  EXPECT_EQ(root.GetTransform().LocalScale(),
            Vector3(1, 1, 1));  // the missing path animates nothing
}

}  // namespace
