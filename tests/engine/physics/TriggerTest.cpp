/*
 * Tests when trigger notifications are sent, to whom and in what order. TriggerRecorder components
 * write lines such as "Volume>Entered>Ball" (listener, event, other) to the fixture's `triggers`
 * list, which the tests compare after stepping physics. The scenes cover falling through a volume,
 * several colliders on one body, layers kept apart, colliders leaving in various ways, and bodies
 * at rest. The last tests look at handlers: one that throws, and behaviours that must have their
 * first frame before they hear of a trigger.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/physics/PhysicsWorld.h"
#include "tests/engine/physics/PhysicsTestWorld.h"
#include "tests/support/CaseName.h"

namespace {

using Engine::RigidBody;
using Engine::SceneObject;
using Engine::Vector3;
using Strings = std::vector<std::string>;

class TriggerTest : public Testing::PhysicsTestWorld {
 protected:
  // A static trigger box 2 wide and 1 high with its top at y = 0.5, and a recorder on it.
  SceneObject& Volume(int layer = 0) {
    SceneObject& volume = Place("Volume", {0, 0, 0}, layer);
    AddBox(volume, {2, 1, 2}, true);
    volume.AddComponent<Testing::TriggerRecorder>();
    return volume;
  }

  // Steps until `body` is below y = -2, noting after each step whether its sphere of radius
  // 0.25 overlaps the volume and whether a notification came in that very step.
  void FallThrough(RigidBody& body) {
    // The limit of 200 steps ends the loop if the ball never gets down to -2.
    for (int step = 0; step < 200 && Height(body) > -2; ++step) {
      const size_t before = triggers.size();
      StepPhysics();
      const float y = Height(body);
      // Compares heights alone, which is enough as long as the ball falls well within the volume's
      // sides. With radius 0.25 the overlap holds for y between -0.75 and 0.75.
      const bool inside = y - 0.25f < 0.5f && y + 0.25f > -0.5f;
      if (inside != wasInside) {
        EXPECT_GT(triggers.size(), before) << "the overlap changed at y " << y << " without a word";
      } else {
        EXPECT_EQ(triggers.size(), before)
            << "a notification at y " << y << " though the overlap held";
      }
      wasInside = inside;
    }
  }

  // Carries the overlap from one step to the next; it starts false, so the ball has to begin
  // outside the volume.
  bool wasInside = false;
};

// Both objects carry a recorder, so each event appears twice, with the volume's side first.
TEST_F(TriggerTest, FallingBallEntersAndExitsOnceInTheStepsTheOverlapBeginsAndEnds) {
  Volume();
  RigidBody& ball = Ball("Ball", {0.3f, 3, 0});
  ball.GetSceneObject().AddComponent<Testing::TriggerRecorder>();

  FallThrough(ball);

  EXPECT_EQ(triggers, (Strings{"Volume>Entered>Ball", "Ball>Entered>Volume", "Volume>Exited>Ball",
                               "Ball>Exited>Volume"}));
}

// Two colliders, two events and two listeners make eight lines. The children have no recorder, so
// their side is heard by the body's object.
TEST_F(TriggerTest, EachColliderOfABodyIsAPairOfItsOwn) {
  Volume();
  SceneObject& root = Place("Body", {0, 3, 0});
  AddSphere(Place("Left", {-0.3f, 3, 0}, 0, &root), 0.1f);
  AddSphere(Place("Right", {0.3f, 3, 0}, 0, &root), 0.1f);
  // The body's own object hears about both of its colliders.
  root.AddComponent<Testing::TriggerRecorder>();
  root.AddComponent<RigidBody>();

  StepPhysics(150);

  EXPECT_EQ(triggers, (Strings{"Volume>Entered>Left", "Body>Entered>Volume", "Volume>Entered>Right",
                               "Body>Entered>Volume", "Volume>Exited>Left", "Body>Exited>Volume",
                               "Volume>Exited>Right", "Body>Exited>Volume"}));
}

TEST_F(TriggerTest, LayersTheMatrixSeparatesNeverMeet) {
  Engine::Physics::IgnoreLayerCollision(3, 5);
  Volume(3);
  RigidBody& ball = Ball("Ball", {0, 3, 0}, 5);

  StepPhysics(60);

  // Shows that the ball did pass the volume, without which an empty list would prove nothing.
  EXPECT_LT(Height(ball), -1);
  EXPECT_TRUE(triggers.empty());
  // Asks with the layers swapped: the setting holds for both orders.
  EXPECT_TRUE(Engine::Physics::GetIgnoreLayerCollision(5, 3));
}

// A pair also ends when a collider leaves physics while inside; if it was destroyed there
// is nothing to name, so nobody hears of it.
struct LeaveCase {
  const char* name;
  // A plain function pointer, so the lambdas in the table cannot capture anything.
  void (*leave)(RigidBody& ball);
  // What is recorded after `leave`; the initial enter has been cleared by then.
  Strings expected;
};

void PrintTo(const LeaveCase& c, std::ostream* out) {
  *out << c.name;
}

class TriggerLeaveTest : public Testing::PhysicsTestWorld,
                         public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(TriggerLeaveTest, APairEndsWhenAColliderLeaves) {
  SceneObject& volume = Place("Volume", {0, 0, 0});
  AddBox(volume, {4, 4, 4}, true);
  volume.AddComponent<Testing::TriggerRecorder>();
  RigidBody& ball = Ball("Ball", {0, 0, 0});
  // Without gravity the ball stays in the middle of the volume, so whatever happens next is due to
  // `leave`.
  ball.SetUseGravity(false);
  StepPhysics();
  ASSERT_EQ(triggers, Strings{"Volume>Entered>Ball"});
  triggers.clear();

  GetParam().leave(ball);
  // Three steps instead of one, so that an exit sent twice would show up in the list.
  StepPhysics(3);

  EXPECT_EQ(triggers, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TriggerLeaveTest,
    ::testing::Values(
        LeaveCase{"ColliderDisabled",
                  [](RigidBody& b) { b.GetComponent<Engine::SphereCollider>()->SetEnabled(false); },
                  {"Volume>Exited>Ball"}},
        LeaveCase{"ObjectDeactivated",
                  [](RigidBody& b) { b.GetSceneObject().SetActive(false); },
                  {"Volume>Exited>Ball"}},
        LeaveCase{"ObjectDestroyed",
                  [](RigidBody& b) { Engine::Object::DestroyNow(b.GetSceneObject()); },
                  {}},
        LeaveCase{"CollisionsOff",
                  [](RigidBody& b) { b.SetDetectCollisions(false); },
                  {"Volume>Exited>Ball"}},
        LeaveCase{"MovedAwayByCode",
                  [](RigidBody& b) {
                    // The volume ends at x = 2, so the ball is well outside at the next step.
                    b.GetTransform().SetPosition({10, 0, 0});
                  },
                  {"Volume>Exited>Ball"}},
        LeaveCase{"StaysInside",
                  [](RigidBody& b) {
                    // Touches the body without moving it, so the pair holds and nothing is sent.
                    b.SetVelocity({0, 0, 0});
                  },
                  {}}),
    Testing::CaseName());

// The volume spans y = -0.5 to 1.5 and so reaches into the floor as well as around the ball.
TEST_F(TriggerTest, ABodyAtRestInsideStaysInsideAndTwoStaticCollidersNeverMeet) {
  Floor();
  SceneObject& volume = Place("Volume", {0, 0.5f, 0});
  AddBox(volume, {2, 2, 2}, true);
  volume.AddComponent<Testing::TriggerRecorder>();
  Ball("Ball", {0, 0.25f, 0});

  StepPhysics(200);  // long enough for the ball to fall asleep

  // Rules out the layer matrix as the reason why the floor is not reported.
  EXPECT_TRUE(Engine::Physics::World().Layers().Collides(0, 0));
  EXPECT_EQ(triggers, Strings{"Volume>Entered>Ball"});  // not the floor, which is static too
}

TEST_F(TriggerTest, ATriggerOnAMovingBodyFollowsItAndIgnoresItsOwnBody) {
  Volume();
  SceneObject& carrier = Place("Carrier", {0, 3, 0});
  AddSphere(carrier, 0.2f);
  SceneObject& sensor = Place("Sensor", {0, 3.5f, 0}, 0, &carrier);
  AddSphere(sensor, 0.1f, true);
  sensor.AddComponent<Testing::TriggerRecorder>();
  carrier.AddComponent<RigidBody>();

  StepPhysics(50);

  ASSERT_FALSE(triggers.empty());
  // The carrier hangs below its sensor and so reaches the volume first.
  EXPECT_EQ(triggers.front(), "Volume>Entered>Carrier");
  // Both sides of this pair are triggers, so it shows that a trigger hears of another trigger. The
  // position in the list is left open.
  EXPECT_NE(std::find(triggers.begin(), triggers.end(), "Sensor>Entered>Volume"), triggers.end());
  EXPECT_EQ(std::find(triggers.begin(), triggers.end(), "Sensor>Entered>Carrier"), triggers.end());
}

TEST_F(TriggerTest, AnExceptionInAHandlerIsLoggedAndTheOtherSideStillHears) {
  struct Throwing : Engine::Behaviour {
    void OnTriggerEntered(Engine::Collider&) override { throw std::runtime_error("boom"); }
  };
  // The volume now has a recorder and a throwing behaviour. The exception must end up in the log,
  // without stopping the step or the ball's notification.
  SceneObject& volume = Volume();
  volume.AddComponent<Throwing>();
  RigidBody& ball = Ball("Ball", {0, 0, 0});
  ball.GetSceneObject().AddComponent<Testing::TriggerRecorder>();

  StepPhysics();

  EXPECT_EQ(logs.Messages(Engine::LogLevel::Exception), Strings{"boom"});
  EXPECT_EQ(triggers, (Strings{"Volume>Entered>Ball", "Ball>Entered>Volume"}));
}

// Writes "FirstFrame" and "Entered" to the test's list, to show which came first.
class FirstFrameRecorder : public Engine::Behaviour {
 protected:
  // Shares the recorders' list, so the order of first frames and notifications can be read from
  // one place.
  void FirstFrame() override { Testing::TriggerRecorder::Target()->push_back("FirstFrame"); }
  void OnTriggerEntered(Engine::Collider&) override {
    Testing::TriggerRecorder::Target()->push_back("Entered");
  }
};

// Adds a FirstFrameRecorder to whatever enters, from within the enter notification.
class AddsRecorderOnEnter : public Engine::Behaviour {
 protected:
  void OnTriggerEntered(Engine::Collider& other) override {
    // The check keeps a second entry from adding another recorder to the same object.
    if (!other.GetComponent<FirstFrameRecorder>())
      other.GetSceneObject().AddComponent<FirstFrameRecorder>();
  }
};

TEST_F(TriggerTest, ABehaviourHasItsFirstFrameBeforeItHearsOfATrigger) {
  Volume();
  SceneObject& ball = Place("Ball", {0, 0, 0});
  // Deactivated before the components are added, so that the recorder has no first frame during
  // the step below.
  ball.SetActive(false);
  AddSphere(ball, 0.25f);
  ball.AddComponent<RigidBody>().SetUseGravity(false);
  ball.AddComponent<FirstFrameRecorder>();
  StepPhysics();

  ball.SetActive(true);  // inside the volume, between frames
  StepPhysics();

  // The first frame comes ahead of both sides' notifications, although the object became active
  // just before the step.
  EXPECT_EQ(triggers, (Strings{"FirstFrame", "Volume>Entered>Ball", "Entered"}));
}

// The volume's side is told first and adds the recorder to the ball; the ball's side comes after,
// so the new component still hears of the same entry, once its first frame has run.
TEST_F(TriggerTest, ABehaviourAddedInThisVeryStepHasItsFirstFrameBeforeItHears) {
  SceneObject& volume = Volume();
  volume.AddComponent<AddsRecorderOnEnter>();
  RigidBody& ball = Ball("Ball", {0, 0, 0});
  ball.SetUseGravity(false);

  StepPhysics();

  EXPECT_EQ(triggers, (Strings{"Volume>Entered>Ball", "FirstFrame", "Entered"}));
}

}  // namespace
