/*
 * These tests check a TimelinePlayer, which plays its clip from the start whenever its object is
 * activated and stops writing once the clip has ended. The fixture loads the clip and then an
 * inactive Frog whose player refers to it. The tests activate the Frog, step 1/60 s frames and
 * read its scale and its hat's activity.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/animation/AnimationTypes.h"
#include "engine/animation/TimelinePlayer.h"
#include "tests/support/TestWorld.h"

namespace {

using Engine::TimelinePlayer;

// A frog that grows from nothing to full size over 0.5 s and shows its hat half-way.
class TimelinePlayerTest : public Testing::TestWorld {
 protected:
  TimelinePlayerTest() {
    Engine::RegisterAnimationTypes();
    AssetFromJson(R"({"type": "AnimationClip", "name": "Appear", "tracks": [
      {"property": "LocalScale", "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 0.5, "value": [1, 1, 1]}]},
      {"path": "Hat", "property": "Active", "keys": [{"time": 0, "active": false}, {"time": 0.25, "active": true}]}]})");
    // Frog starts inactive so that loading the scene does not start the clip.
    reaction_ = &FromJson(R"({"name": "Reaction", "children": [{"name": "Frog", "active": false,
      "components": [{"type": "TimelinePlayer", "clip": {"asset": "Appear"}}], "children": [{"name": "Hat"}]}]})");
  }

  // The helpers go down by child index, so Frog must stay Reaction's first child and Hat Frog's
  // first child.
  Engine::SceneObject& Frog() { return reaction_->GetTransform().GetChild(0).GetSceneObject(); }
  TimelinePlayer& Player() { return *Frog().GetComponent<TimelinePlayer>(); }
  float Scale() { return Frog().GetTransform().LocalScale().x; }
  bool HatShown() { return Frog().GetTransform().GetChild(0).GetSceneObject().ActiveSelf(); }

  Engine::SceneObject* reaction_;
};

TEST_F(TimelinePlayerTest, DoesNothingUntilItsObjectIsActivated) {
  Step(10);
  EXPECT_FALSE(Player().IsPlaying());
  // The clip's first key would have made the scale 0, so 1 shows that nothing was written.
  EXPECT_EQ(Scale(), 1.0f);
}

TEST_F(TimelinePlayerTest, PlaysFromTheStartOnActivationUntilTheClipEnds) {
  Frog().SetActive(true);
  EXPECT_TRUE(Player().IsPlaying());
  EXPECT_EQ(Scale(), 0.0f);  // the start shows in the activating frame
  EXPECT_FALSE(HatShown());
  // 15 frames are 0.25 s: half of the growth, and exactly the time of the key that shows the hat.
  Step(15);
  EXPECT_NEAR(Scale(), 0.5f, 1e-5f);
  EXPECT_TRUE(HatShown());
  Step(15);
  EXPECT_FLOAT_EQ(Scale(), 1.0f);
  EXPECT_FALSE(Player().IsPlaying());
  Frog().GetTransform().SetLocalScale({3, 3, 3});
  Step(2);
  EXPECT_EQ(Scale(), 3.0f);  // an ended timeline writes nothing
}

TEST_F(TimelinePlayerTest, ReplaysFromTheStartOnEveryActivation) {
  Frog().SetActive(true);
  // Ten frames bring the scale to a third, so the 0 seen after reactivation means a restart and
  // not a resume.
  Step(10);
  Frog().SetActive(false);
  Step(5);
  EXPECT_FALSE(Player().IsPlaying());
  Frog().SetActive(true);
  EXPECT_EQ(Scale(), 0.0f);
  EXPECT_EQ(Player().ElapsedTime(), 0.0);
  Step(30);
  EXPECT_FLOAT_EQ(Scale(), 1.0f);

  Frog().SetActive(false);  // after it ended, too
  Frog().SetActive(true);
  EXPECT_TRUE(Player().IsPlaying());
  EXPECT_EQ(Scale(), 0.0f);
}

TEST_F(TimelinePlayerTest, RunsOnScaledTime) {
  Frog().SetActive(true);
  // At half speed 30 frames advance the clip by 0.25 s, which is half the growth. With the scale
  // at 0 the next 30 frames must leave it there.
  Engine::Time::SetTimeScale(0.5f);
  Step(30);
  EXPECT_NEAR(Scale(), 0.5f, 1e-5f);
  Engine::Time::SetTimeScale(0);
  Step(30);
  EXPECT_NEAR(Scale(), 0.5f, 1e-5f);
}

}  // namespace
