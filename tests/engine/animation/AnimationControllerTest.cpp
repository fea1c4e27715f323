/*
 * These tests run AnimationController components on small state machines and check the current
 * state, the pose and the log. A test sets parameters and then calls Step, in which the controller
 * follows a matching transition and shows the state's clip; the expected positions count on frames
 * of 1/60 s. Most cases share the "Character" controller from the fixture, while others build
 * their own from JSON or in code. The later ones cover names that do not fit, which give warnings
 * in calls, exceptions in content and logged errors in code-made controllers.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "engine/animation/AnimationController.h"
#include "engine/animation/AnimationTypes.h"
#include "tests/support/TestWorld.h"

namespace {

using Engine::AnimationController;
using Engine::LogLevel;

// A character whose controller moves x in "Idle" (looping, 1 s), y in "Wave" (0.5 s, then
// back to Idle), has a clip-less "Smile" for a bool, and a double-speed "Fast" state.
class AnimationControllerTest : public Testing::TestWorld {
 protected:
  AnimationControllerTest() {
    Engine::RegisterAnimationTypes();
    // The clips are loaded before the controller because its states refer to them by name.
    AssetFromJson(R"({"type": "AnimationClip", "name": "IdleClip", "loop": true, "tracks": [
      {"property": "LocalPosition", "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [1, 0, 0]}]}]})");
    AssetFromJson(R"({"type": "AnimationClip", "name": "WaveClip", "tracks": [
      {"property": "LocalPosition", "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 0.5, "value": [0, 1, 0]}]}]})");
    AssetFromJson(R"({"type": "AnimationClip", "name": "VanishClip", "tracks": [
      {"property": "Active", "keys": [{"time": 0, "active": true}, {"time": 0.25, "active": false}]}]})");
    // No default state is named, so play starts in the first one, Idle. Speed defaults to 1.5,
    // under the threshold of 2, which keeps the any-state transition to Fast quiet until a test
    // raises it. The "Happy" condition without a mode holds while the bool is true.
    AssetFromJson(R"({"type": "AnimatorController", "name": "Character",
      "parameters": [{"name": "Go", "type": "Trigger"}, {"name": "Reset", "type": "Trigger"},
                     {"name": "Happy", "type": "Bool"}, {"name": "Speed", "type": "Float", "defaultFloat": 1.5},
                     {"name": "Vanish", "type": "Trigger"}],
      "states": [{"name": "Idle", "clip": {"asset": "IdleClip"}}, {"name": "Wave", "clip": {"asset": "WaveClip"}},
                 {"name": "Smile"}, {"name": "Fast", "clip": {"asset": "IdleClip"}, "speed": 2},
                 {"name": "Gone", "clip": {"asset": "VanishClip"}}],
      "transitions": [
        {"from": "Idle", "to": "Wave", "trigger": "Go"},
        {"from": "Wave", "to": "Fast", "trigger": "Go"},
        {"from": "Wave", "to": "Idle", "exitTime": true},
        {"from": "Idle", "to": "Smile", "conditions": [{"parameter": "Happy"}]},
        {"from": "Smile", "to": "Idle", "conditions": [{"parameter": "Happy", "mode": "False"}]},
        {"fromAnyState": true, "to": "Idle", "trigger": "Reset"},
        {"fromAnyState": true, "to": "Fast", "conditions": [{"parameter": "Speed", "mode": "Greater", "threshold": 2}]},
        {"fromAnyState": true, "to": "Gone", "trigger": "Vanish"}]})");
  }

  AnimationController& Hero(const std::string& controller = "Character") {
    Engine::SceneObject& hero = FromJson(R"({"name": "Hero", "components": [
      {"type": "AnimationController", "controller": {"asset": ")" +
                                         controller + R"("}}]})");
    return *hero.GetComponent<AnimationController>();
  }
  // The position tells which clip is showing and how far it has got: in Idle x equals the seconds
  // played, and in Wave y is twice the seconds played.
  static Engine::Vector3 Position(const AnimationController& c) {
    return c.GetTransform().LocalPosition();
  }
};

TEST_F(AnimationControllerTest, StartsInTheDefaultStateAndShowsItsStartAtOnce) {
  AnimationController& hero = Hero();
  EXPECT_EQ(hero.CurrentStateName(), "Idle");
  // No Step has run yet, so this pose was written while the object was being loaded.
  EXPECT_EQ(Position(hero).x, 0.0f);
  Step();
  EXPECT_NEAR(Position(hero).x, 1.0f / 60, 1e-5f);
  // Together with the first step this makes 61/60 s, which wraps to 1/60 in the 1 s clip.
  StepFor(1.0);  // the looping clip wraps
  EXPECT_NEAR(Position(hero).x, 1.0f / 60, 1e-4f);
  EXPECT_FLOAT_EQ(hero.GetFloat("Speed"), 1.5f);
}

TEST_F(AnimationControllerTest, ATriggerMovesInTheSameFrameAndIsConsumed) {
  AnimationController& hero = Hero();
  // Three frames of Idle move x to 0.05, so the zero position expected below can only come from
  // Wave's first key.
  Step(3);
  hero.SetTrigger("Go");
  Step();
  EXPECT_EQ(hero.CurrentStateName(), "Wave");
  EXPECT_EQ(Position(hero), Engine::Vector3(0, 0, 0));  // the new state's start, this frame
  Step();
  // A trigger left set would take Wave on to Fast now.
  EXPECT_EQ(hero.CurrentStateName(), "Wave");
  // One frame after entry Wave is 1/60 s in, and y rises by 2 per second.
  EXPECT_NEAR(Position(hero).y, 2.0f / 60, 1e-5f);
}

TEST_F(AnimationControllerTest, TheExitTransitionFiresTheFrameAfterTheClipsLastPose) {
  AnimationController& hero = Hero();
  hero.SetTrigger("Go");
  Step();
  ASSERT_EQ(hero.CurrentStateName(), "Wave");
  // Entering Wave used the step before and left the clip at time 0, so these 30 frames end exactly
  // on its last key. The exit waits for the next frame, so the last pose is shown for one frame.
  Step(30);  // 0.5 s: the last pose
  EXPECT_EQ(hero.CurrentStateName(), "Wave");
  EXPECT_FLOAT_EQ(Position(hero).y, 1.0f);
  Step();
  EXPECT_EQ(hero.CurrentStateName(), "Idle");
}

TEST_F(AnimationControllerTest, BoolConditionsMoveBothWays) {
  AnimationController& hero = Hero();
  hero.SetBool("Happy", true);
  EXPECT_TRUE(hero.GetBool("Happy"));
  Step();
  EXPECT_EQ(hero.CurrentStateName(), "Smile");
  // A bool is not consumed as a trigger is: Smile keeps going until Happy turns false, and having
  // no clip it does not run out.
  Step(5);
  EXPECT_EQ(hero.CurrentStateName(), "Smile");
  hero.SetBool("Happy", false);
  Step();
  EXPECT_EQ(hero.CurrentStateName(), "Idle");
}

TEST_F(AnimationControllerTest, AnyStateTransitionsRestartOnATriggerButNotOnAHeldCondition) {
  AnimationController& hero = Hero();
  // Six frames bring Idle to x = 0.1. Falling back to 0 shows that Idle was entered anew although
  // it was already the current state.
  Step(6);
  hero.SetTrigger("Reset");
  Step();
  EXPECT_EQ(hero.CurrentStateName(), "Idle");
  EXPECT_EQ(Position(hero).x, 0.0f);  // re-entered

  // 3 stays above the threshold of 2 in every later frame, so the any-state transition keeps
  // matching while Fast plays.
  hero.SetFloat("Speed", 3);
  Step();
  EXPECT_EQ(hero.CurrentStateName(), "Fast");
  Step(3);  // the condition still holds, yet Fast plays on at twice the pace
  // Three frames at double speed give 3 * 2 / 60 = 0.1. If the held condition entered Fast again
  // in each frame, x would stay at 0.
  EXPECT_NEAR(Position(hero).x, 6.0f / 60, 1e-5f);
}

TEST_F(AnimationControllerTest, DisablingResetsParametersAndReEnablingStartsOver) {
  AnimationController& hero = Hero();
  hero.SetTrigger("Go");
  Step();
  // No step follows these two calls, so both parameters are still pending when the object is
  // deactivated.
  hero.SetBool("Happy", true);
  hero.SetTrigger("Go");
  hero.GetSceneObject().SetActive(false);
  EXPECT_EQ(hero.CurrentStateName(), "");
  hero.GetSceneObject().SetActive(true);
  EXPECT_EQ(hero.CurrentStateName(), "Idle");
  EXPECT_FALSE(hero.GetBool("Happy"));
  // These frames would let a surviving Go take Idle to Wave, or a surviving Happy take it to
  // Smile.
  Step(3);
  EXPECT_EQ(hero.CurrentStateName(), "Idle");
}

TEST_F(AnimationControllerTest, AClipThatDeactivatesItsOwnObjectStopsTheController) {
  AnimationController& hero = Hero();
  hero.SetTrigger("Vanish");
  // VanishClip switches its object off at 0.25 s, half-way through this span, so the controller is
  // disabled by the pose it is itself applying.
  StepFor(0.5);
  EXPECT_FALSE(hero.GetSceneObject().ActiveSelf());
  EXPECT_EQ(hero.CurrentStateName(), "");
  // Back on, the controller starts from Idle, and the Vanish trigger used earlier does not fire
  // again.
  hero.GetSceneObject().SetActive(true);
  Step();
  EXPECT_EQ(hero.CurrentStateName(), "Idle");
}

TEST_F(AnimationControllerTest, AFinishedClipHoldsItsPoseWithoutWritingIt) {
  // With no transitions Wave stays the current state after its clip has ended, which is the
  // situation under test.
  AssetFromJson(R"({"type": "AnimatorController", "name": "Once",
    "states": [{"name": "Wave", "clip": {"asset": "WaveClip"}}]})");
  AnimationController& hero = Hero("Once");
  StepFor(0.6);
  EXPECT_FLOAT_EQ(Position(hero).y, 1.0f);
  // The clip ended at 0.5 s, so a position set from outside now has to survive the following
  // steps.
  hero.GetTransform().SetLocalPosition({5, 5, 5});
  Step(3);
  EXPECT_EQ(Position(hero), Engine::Vector3(5, 5, 5));
}

// A call with a name the controller lacks, or a parameter of another kind.
struct UnknownNameCase {
  const char* description;
  // The call may contain checks of its own, as the case that reads an unknown bool does.
  std::function<void(AnimationController&)> call;
  const char* warning;
};

void PrintTo(const UnknownNameCase& c, std::ostream* out) {
  *out << c.description;
}

class UnknownNameTest : public AnimationControllerTest,
                        public ::testing::WithParamInterface<UnknownNameCase> {};

TEST_P(UnknownNameTest, WarnsAndChangesNothing) {
  AnimationController& hero = Hero();
  GetParam().call(hero);
  // Two frames give a wrongly stored parameter the chance to cause a transition. The exact match
  // on the log below also shows that the warning comes once and is not repeated per frame.
  Step(2);
  EXPECT_EQ(hero.CurrentStateName(), "Idle");
  EXPECT_FALSE(hero.GetBool("Happy"));
  EXPECT_FLOAT_EQ(hero.GetFloat("Speed"), 1.5f);
  EXPECT_EQ(logs.Messages(LogLevel::Warning), std::vector<std::string>{GetParam().warning});
}

// Happy and Go do exist but are of another kind, and they are reported just like names that are
// missing altogether.
INSTANTIATE_TEST_SUITE_P(
    Names, UnknownNameTest,
    ::testing::Values(
        UnknownNameCase{
            "unknown trigger", [](AnimationController& c) { c.SetTrigger("Jump"); },
            "AnimationController on \"Hero\": controller \"Character\" has no trigger \"Jump\""},
        UnknownNameCase{
            "a bool set as a trigger", [](AnimationController& c) { c.SetTrigger("Happy"); },
            "AnimationController on \"Hero\": controller \"Character\" has no trigger \"Happy\""},
        UnknownNameCase{
            "a trigger set as a bool", [](AnimationController& c) { c.SetBool("Go", true); },
            "AnimationController on \"Hero\": controller \"Character\" has no bool \"Go\""},
        UnknownNameCase{
            "unknown float", [](AnimationController& c) { c.SetFloat("Happy", 3); },
            "AnimationController on \"Hero\": controller \"Character\" has no float \"Happy\""},
        UnknownNameCase{
            "reset of an unknown trigger", [](AnimationController& c) { c.ResetTrigger("Nope"); },
            "AnimationController on \"Hero\": controller \"Character\" has no trigger \"Nope\""},
        UnknownNameCase{
            "read of an unknown bool",
            [](AnimationController& c) { EXPECT_FALSE(c.GetBool("Nope")); },
            "AnimationController on \"Hero\": controller \"Character\" has no bool \"Nope\""}));

TEST_F(AnimationControllerTest, WithoutAControllerNothingPlaysAndParametersWarn) {
  // GetComponent returns a pointer, and the [0] dereferences it to bind the reference.
  AnimationController& lone =
      FromJson(R"({"name": "Lone", "components": [{"type": "AnimationController"}]})")
          .GetComponent<AnimationController>()[0];
  Step();
  EXPECT_EQ(lone.CurrentStateName(), "");
  // With no controller there is nothing to look the name up in, so the message says that and names
  // no controller.
  lone.SetTrigger("Go");
  EXPECT_EQ(logs.Messages(LogLevel::Warning),
            std::vector<std::string>{
                "AnimationController on \"Lone\": no controller, so no trigger \"Go\""});
}

TEST_F(AnimationControllerTest, NamesThatDoNotFitAreContentProblems) {
  // One exception carries the whole list, in the order parameters, states, default state,
  // transitions, with positions counted from 0. Go counts as its first declaration, a trigger, so
  // the later Bool of that name does not satisfy the condition in transition 2. The last
  // transition is valid and adds no line.
  try {
    AssetFromJson(R"({"type": "AnimatorController", "name": "Broken",
      "parameters": [{"name": "Go", "type": "Trigger"}, {"name": "Happy", "type": "Bool"},
                     {"name": "Go", "type": "Bool"}],
      "states": [{"name": "A"}, {"name": "B"}, {"name": "A"}], "defaultState": "C",
      "transitions": [{"from": "A", "to": "Nowhere", "trigger": "Go"},
                      {"from": "A", "to": "B", "trigger": "Happy"},
                      {"from": "A", "to": "B", "conditions": [{"parameter": "Happy"}, {"parameter": "Go"}]},
                      {"from": "Z", "to": "B"},
                      {"from": "A", "to": "B", "trigger": "Go"}]})");
    FAIL() << "the controller was accepted";
  } catch (const std::runtime_error& error) {
    EXPECT_EQ(std::string(error.what()),
              "content problems:"
              "\n  test.json: /parameters/2/name: parameter \"Go\" is declared twice"
              "\n  test.json: /states/2/name: state \"A\" is declared twice"
              "\n  test.json: /defaultState: default state \"C\" does not exist"
              "\n  test.json: /transitions/0/to: transition 0: no state \"Nowhere\""
              "\n  test.json: /transitions/1/trigger: transition 1: no trigger \"Happy\""
              "\n  test.json: /transitions/2/conditions/1/parameter: transition 2: no bool or "
              "float \"Go\""
              "\n  test.json: /transitions/3/from: transition 3: no state \"Z\"");
  }
  // The rejected controller must not stay findable by its name.
  EXPECT_EQ(world.FindAsset("Broken"), nullptr);
}

TEST_F(AnimationControllerTest, ACodeMadeControllerLogsBrokenTransitionsAndLeavesThemOut) {
  auto made = std::make_unique<Engine::AnimatorController>();
  made->SetName("Made");
  // The parameter's type is left at its default. The SetTrigger call below works only because that
  // default is a trigger.
  made->parameters.resize(1);
  made->parameters[0].name = "Go";
  made->states.resize(2);
  made->states[0].name = "A";
  made->states[1].name = "B";
  made->transitions.resize(2);
  made->transitions[0].from = "A";
  made->transitions[0].to = "Nowhere";
  made->transitions[0].trigger = "Go";
  made->transitions[1].from = "A";
  made->transitions[1].to = "B";
  made->transitions[1].trigger = "Go";
  // The world takes ownership here, so made is empty afterwards, and the fields must be filled in
  // before. A broken transition in a controller made this way is logged and does not throw.
  world.AddAsset(std::move(made)).OnEnable();
  EXPECT_EQ(logs.Messages(LogLevel::Error),
            std::vector<std::string>{
                "AnimatorController \"Made\": transition 0: no state \"Nowhere\""});
  // Both transitions leave A on Go. With the broken one dropped, the second is free to lead to B.
  AnimationController& hero = Hero("Made");
  hero.SetTrigger("Go");
  Step();
  EXPECT_EQ(hero.CurrentStateName(), "B");
}

}  // namespace
