#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/Contact.h"
#include "testkit/AllocationCount.h"
#include "tests/engine/physics/PhysicsTestWorld.h"
#include "tests/support/CaseName.h"

namespace {

using Engine::RigidBody;
using Engine::SceneObject;
using Engine::Vector3;
using Strings = std::vector<std::string>;

constexpr float kG = 9.81f;

// What one recorder heard: "self>other" and the speed.
struct Heard {
  std::string pair;
  float speed;
};

std::vector<Heard>* heard = nullptr;

class ContactRecorder : public Engine::Behaviour {
 protected:
  void OnContactEntered(const Engine::Contact& contact) override {
    heard->push_back({Name() + ">" + contact.other.Name(), contact.speed});
  }
};

class ContactTest : public Testing::PhysicsTestWorld {
 protected:
  ContactTest() { heard = &reports; }
  ~ContactTest() override { heard = nullptr; }

  SceneObject& ListeningFloor() {
    SceneObject& floor = Floor();
    floor.AddComponent<ContactRecorder>();
    return floor;
  }
  RigidBody& ListeningBall(const std::string& name, const Vector3& position) {
    RigidBody& ball = Ball(name, position);
    ball.GetSceneObject().AddComponent<ContactRecorder>();
    return ball;
  }
  Strings Pairs() const {
    Strings pairs;
    for (const Heard& h : reports)
      pairs.push_back(h.pair);
    return pairs;
  }

  std::vector<Heard> reports;
};

// A drop from `height` (the lowest point that far above the floor) reaches sqrt(2 g h). The
// report carries the speed at the start of the step in which the solver meets the contact,
// which is at most one step's gain of speed from the speed at the touch: g * 0.02 s, about
// 0.2 m/s, is the tolerance.
struct DropCase {
  const char* name;
  bool box;  // a box lands flat on four points, a ball on one
  float height;
  float minSpeed;
  bool reported;
};

void PrintTo(const DropCase& c, std::ostream* out) {
  *out << c.name;
}

class ContactDropTest : public ContactTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(ContactDropTest, ADropReportsOnceAtTheSpeedItFellToAndNothingWhileItRests) {
  const DropCase& c = GetParam();
  ListeningFloor();
  SceneObject& thing = Place("Thing", {0, c.height + 0.25f, 0});
  if (c.box) {
    AddBox(thing, {0.5f, 0.5f, 0.5f});
  } else {
    AddSphere(thing, 0.25f);
  }
  thing.AddComponent<ContactRecorder>();
  thing.AddComponent<RigidBody>().SetMinContactSpeed(c.minSpeed);

  StepPhysics(400);  // the fall, then long enough at rest to fall asleep

  EXPECT_TRUE(thing.GetComponent<RigidBody>()->IsSleeping());
  if (!c.reported) {
    EXPECT_TRUE(reports.empty());
    return;
  }
  ASSERT_EQ(Pairs(), (Strings{"Floor>Thing", "Thing>Floor"}));
  const float expected = std::sqrt(2 * kG * c.height);
  EXPECT_NEAR(reports[0].speed, expected, kG * kStep);
  EXPECT_EQ(reports[1].speed, reports[0].speed);
}

INSTANTIATE_TEST_SUITE_P(Cases, ContactDropTest,
                         ::testing::Values(DropCase{"Ball10cm", false, 0.1f, 0, true},
                                           DropCase{"Ball50cm", false, 0.5f, 0, true},
                                           DropCase{"Ball1m", false, 1.0f, 0, true},
                                           DropCase{"Ball3m", false, 3.0f, 0, true},
                                           DropCase{"Box50cm", true, 0.5f, 0, true},
                                           DropCase{"Box2m", true, 2.0f, 0, true},
                                           // 1 m: 4.43 m/s.
                                           DropCase{"JustAboveTheMinimum", false, 1.0f, 4.2f, true},
                                           DropCase{"BelowTheMinimum", false, 1.0f, 4.7f, false}),
                         Testing::CaseName());

TEST_F(ContactTest, APairThatPartsAndMeetsAgainReportsAgain) {
  ListeningFloor();
  RigidBody& ball = ListeningBall("Ball", {0, 0.25f, 0});
  StepPhysics(20);
  ASSERT_EQ(Pairs(), (Strings{"Floor>Ball", "Ball>Floor"}));
  EXPECT_LT(reports[0].speed, kG * kStep);  // it was put down at rest
  reports.clear();

  ball.SetVelocity({0, 3, 0});  // up and back down at the same speed
  StepPhysics(100);

  ASSERT_EQ(Pairs(), (Strings{"Floor>Ball", "Ball>Floor"}));
  EXPECT_NEAR(reports[0].speed, 3, kG * kStep);
}

TEST_F(ContactTest, TheSpeedIsTheirsTogetherAlongTheNormal) {
  RigidBody& left = ListeningBall("Left", {-1, 0, 0});
  RigidBody& right = ListeningBall("Right", {1, 0, 0});
  for (RigidBody* body : {&left, &right})
    body->SetUseGravity(false);
  left.SetVelocity({2, 1, 1});  // what they share adds nothing
  right.SetVelocity({-3, 1, 1});

  StepPhysics(40);

  ASSERT_EQ(Pairs(), (Strings{"Left>Right", "Right>Left"}));
  EXPECT_NEAR(reports[0].speed, 5, 0.01f);
}

TEST_F(ContactTest, AHigherMinimumOfEitherBodyHoldsThePairBack) {
  RigidBody& low = ListeningBall("Low", {0, 0.25f, 0});
  RigidBody& high = ListeningBall("High", {0, 1.25f, 0});
  Floor();
  high.SetMinContactSpeed(2);
  low.SetUseGravity(false);
  low.SetIsKinematic(true);  // a kinematic body stops what falls on it too

  StepPhysics(100);  // 0.5 m down: 3.1 m/s

  EXPECT_EQ(Pairs(), (Strings{"Low>High", "High>Low"}));
  high.SetMinContactSpeed(5);
  high.SetVelocity({0, 3, 0});
  StepPhysics(100);
  EXPECT_EQ(reports.size(), 2u);
  EXPECT_THROW(low.SetMinContactSpeed(-1), std::invalid_argument);
  EXPECT_THROW(low.SetMinContactSpeed(std::nanf("")), std::invalid_argument);
}

TEST_F(ContactTest, EachSolidColliderOfABodyIsAPairOfItsOwn) {
  ListeningFloor();
  SceneObject& body = Place("Body", {0, 1, 0});
  AddSphere(Place("Left", {-0.5f, 1, 0}, 0, &body), 0.2f);
  AddSphere(Place("Right", {0.5f, 1, 0}, 0, &body), 0.2f);
  body.AddComponent<ContactRecorder>();
  body.AddComponent<RigidBody>();

  StepPhysics(200);  // it settles, and a ball settling on a box loses its point for a step

  EXPECT_EQ(Pairs(), (Strings{"Floor>Left", "Body>Floor", "Floor>Right", "Body>Floor"}));
}

// Triggers report overlaps, never contacts; kinematic bodies meet nothing static.
TEST_F(ContactTest, TriggersAndKinematicBodiesOnStaticCollidersReportNoContact) {
  ListeningFloor();
  SceneObject& volume = Place("Volume", {0, 1, 0});
  AddBox(volume, {2, 1, 2}, true);
  volume.AddComponent<ContactRecorder>();
  volume.AddComponent<Testing::TriggerRecorder>();
  ListeningBall("Ball", {0, 2, 0});
  RigidBody& pusher = ListeningBall("Pusher", {3, 1, 0});
  pusher.SetIsKinematic(true);

  for (int step = 0; step < 100; ++step) {
    pusher.GetTransform().SetPosition({3, 1 - 0.02f * static_cast<float>(step), 0});
    StepPhysics();
  }

  EXPECT_EQ(Pairs(), (Strings{"Floor>Ball", "Ball>Floor"}));
  EXPECT_EQ(triggers, (Strings{"Volume>Entered>Ball", "Volume>Exited>Ball"}));
}

TEST_F(ContactTest, AColliderDestroyedByTheOtherSidesHandlerIsNotNamed) {
  struct Destroyer : Engine::Behaviour {
    void OnContactEntered(const Engine::Contact& contact) override {
      Engine::Object::DestroyNow(contact.other.GetSceneObject());
    }
  };
  Floor().AddComponent<Destroyer>();
  ListeningBall("Ball", {0, 1, 0});

  StepPhysics(60);

  EXPECT_TRUE(reports.empty());
}

TEST_F(ContactTest, AStepOfBodiesAtRestAllocatesNothing) {
  ListeningFloor();
  std::vector<RigidBody*> balls;
  for (int i = 0; i < 20; ++i) {
    balls.push_back(&ListeningBall("Ball" + std::to_string(i),
                                   {static_cast<float>(i % 5), 0.25f, static_cast<float>(i / 5)}));
  }
  balls.push_back(&ListeningBall("OnTop", {0, 0.75f, 0}));
  StepPhysics(10);
  ASSERT_EQ(reports.size(), 2u * 21u);

  const long long before = Bench::AllocationCount();
  StepPhysics(20);  // awake, the solver at work: before they fall asleep
  EXPECT_EQ(Bench::AllocationCount() - before, 0);
  EXPECT_FALSE(balls.back()->IsSleeping());
  EXPECT_EQ(reports.size(), 2u * 21u);
}

}  // namespace
