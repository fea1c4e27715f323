/*
 * Runs an ActiveFlaskAnimator on a holder built from JSON and checks its two jobs: the step
 * methods that drive an animation controller, and the handing over of a flask. The fixture makes
 * the controller asset before the object that names it, then keeps pointers to both components.
 * The first test reads results from the controller's current state, the second from the flask's
 * transform.
 */
#include "game/brewing/ActiveFlaskAnimator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/AnimationController.h"
#include "game/brewing/Flask.h"
#include "tests/game/brewing/BrewingWorld.h"
#include "tests/support/MathExpectations.h"

namespace {

using Engine::Vector3;

// The holder's controller goes to the state named after each trigger, from any state.
class ActiveFlaskAnimatorTest : public Testing::BrewingWorld {
 protected:
  ActiveFlaskAnimatorTest() {
    AssetFromJson(R"({"type": "AnimatorController", "name": "Holder",
        "parameters": [{"name": "Idle", "type": "Trigger"}, {"name": "Move", "type": "Trigger"},
                       {"name": "Fill", "type": "Trigger"}, {"name": "Filled", "type": "Trigger"},
                       {"name": "Labeled", "type": "Trigger"}],
        "states": [{"name": "Start"}, {"name": "AtIdle"}, {"name": "AtMove"}, {"name": "AtFill"},
                   {"name": "AtFilled"}, {"name": "AtLabeled"}],
        "transitions": [
          {"fromAnyState": true, "to": "AtIdle", "trigger": "Idle"},
          {"fromAnyState": true, "to": "AtMove", "trigger": "Move"},
          {"fromAnyState": true, "to": "AtFill", "trigger": "Fill"},
          {"fromAnyState": true, "to": "AtFilled", "trigger": "Filled"},
          {"fromAnyState": true, "to": "AtLabeled", "trigger": "Labeled"}]})");
    // The holder is moved, turned and scaled so that its local and world space differ. Under a
    // parent at the origin, the hanging test could not tell a kept world pose from a kept local
    // one.
    Engine::SceneObject& object =
        FromJson(R"({"name": "Holder", "position": [1, 2, 3], "rotation": [0, 90, 0],
        "scale": [2, 2, 2], "components": [
          {"type": "ActiveFlaskAnimator", "flaskHat": {"object": "Holder/Hat"}},
          {"type": "AnimationController", "controller": {"asset": "Holder"}}],
        "children": [{"name": "Hat", "position": [0, 1, 0]}]})");
    holder = object.GetComponent<ActiveFlaskAnimator>();
    animator = object.GetComponent<Engine::AnimationController>();
  }

  ActiveFlaskAnimator* holder = nullptr;
  Engine::AnimationController* animator = nullptr;
};

TEST_F(ActiveFlaskAnimatorTest, EachStepFiresItsTrigger) {
  struct Case {
    void (ActiveFlaskAnimator::*step)();
    const char* state;
  };
  // In the order the level plays them.
  const std::vector<Case> cases = {{&ActiveFlaskAnimator::PickFromCounter, "AtMove"},
                                   {&ActiveFlaskAnimator::FillInCauldron, "AtFill"},
                                   {&ActiveFlaskAnimator::Present, "AtFilled"},
                                   {&ActiveFlaskAnimator::PutLabelBackOn, "AtLabeled"},
                                   {&ActiveFlaskAnimator::Restart, "AtIdle"}};
  // One holder goes through the whole list, so each case starts in the state the last one left.
  // Neighbouring states differ, so a trigger that failed to fire would leave the old name and fail
  // the check.
  for (const Case& c : cases) {
    (holder->*c.step)();
    // The controller gets one world step to act on the trigger before its state is read.
    Step();
    EXPECT_EQ(animator->CurrentStateName(), c.state);
  }
}

TEST_F(ActiveFlaskAnimatorTest, TheFlaskHangsFromTheHatWhereItWas) {
  Engine::SceneObject& flask = FromJson(R"({"name": "Flask", "position": [-2, 1, 0.5],
      "rotation": [0, 0, 30], "components": [{"type": "Flask"}]})");
  // Both are copied by value before SetFlask, so they still hold the old world pose after the
  // flask has a new parent.
  const Vector3 position = flask.GetTransform().Position();
  const Engine::Quaternion rotation = flask.GetTransform().Rotation();

  holder->SetFlask(*flask.GetComponent<Flask>());

  EXPECT_EQ(flask.GetTransform().Parent(), holder->GetTransform().Find("Hat"));
  Testing::ExpectNear(flask.GetTransform().Position(), position);
  Testing::ExpectSameRotation(flask.GetTransform().Rotation(), rotation);
  // The hat inherits a scale of 2 from the holder, so the flask's local scale has to become 0.5
  // for its world scale to stay 1.
  Testing::ExpectNear(flask.GetTransform().LossyScale(), Vector3(1, 1, 1));
}

}  // namespace
