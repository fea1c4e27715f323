#include <gtest/gtest.h>

#include "base/BaseTypes.h"
#include "base/physics/ContactSquash.h"
#include <algorithm>
#include <limits>
#include "tests/engine/physics/PhysicsTestWorld.h"

namespace {

using Tavik::Base::ContactSquash;

class ContactSquashTest : public Testing::PhysicsTestWorld {
 protected:
  ContactSquashTest() {
    Tavik::Base::RegisterBaseTypes();
    Floor();
  }

  // A ball whose lowest point is `height` above the floor, its looks a child of its own.
  ContactSquash& Drop(float height, float x = 0) {
    Engine::RigidBody& ball = Ball("Ball", {x, height + 0.25f, 0});
    looks = &Create("Looks", &ball.GetSceneObject()).GetTransform();
    looks->SetLocalScale({0.5f, 0.5f, 0.5f});
    auto& squash = ball.GetSceneObject().AddComponent<ContactSquash>();
    squash.looks = Engine::Ref<Engine::Transform>(looks);
    squash.amount = 0.3f;
    squash.fullSquashSpeed = 3;
    squash.seconds = 0.3f;
    return squash;
  }

  // Steps until the looks are squashed, for at most a second; the flattest height seen.
  float Land() {
    float lowest = looks->LocalScale().y;
    for (int i = 0; i < 50; ++i) {
      StepPhysics();
      lowest = std::min(lowest, looks->LocalScale().y);
    }
    return lowest;
  }

  Engine::Transform* looks = nullptr;
};

TEST_F(ContactSquashTest, ALandingFlattensTheLooksByItsSpeedAndTheySpringBack) {
  struct Case {
    float height;
    float flattest;  // at most, of the rest height 0.5
    float flatterThan;
  };
  // From 1 m a ball lands at 4.4 m/s: the full squash; from 5 cm, at 1 m/s: a third of it.
  float x = 0;
  for (const Case& c :
       {Case{1.0f, 0.5f * 0.71f, 0.5f * 0.69f}, Case{0.05f, 0.5f * 0.93f, 0.5f * 0.88f}}) {
    Drop(c.height, x += 2);
    const float flattest = Land();
    EXPECT_LE(flattest, c.flattest) << c.height;
    EXPECT_GE(flattest, c.flatterThan) << c.height;
    StepPhysics(30);
    EXPECT_NEAR(looks->LocalScale().y, 0.5f, 1e-4f) << c.height;
    EXPECT_NEAR(looks->LocalScale().x, 0.5f, 1e-4f) << c.height;
  }
}

TEST_F(ContactSquashTest, NoSpeedOrAnUnusableSettingSquashesNothing) {
  ContactSquash& squash = Drop(1);
  EXPECT_EQ(squash.SquashAt(0), 0);
  squash.fullSquashSpeed = 0;
  EXPECT_EQ(squash.SquashAt(5), 0);
  squash.fullSquashSpeed = 3;
  squash.amount = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(squash.SquashAt(5), 0);
  squash.amount = 5;  // capped: never flat, never turned inside out
  EXPECT_FLOAT_EQ(squash.SquashAt(5), 0.9f);
}

}  // namespace
