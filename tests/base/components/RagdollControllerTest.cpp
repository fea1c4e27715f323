/*
 * Checks how a controller switches a tree of physics bodies between animated and ragdoll, and how
 * it pushes them. The fixture builds the tree, adds the controller last so that it wakes with the
 * parts in place, and keeps pointers to the four bodies for the tests to read. The parts are
 * gathered once, at wake: one that was inactive then stays out later, and one destroyed since is
 * met as a null reference.
 */
#include <gtest/gtest.h>

#include "base/components/RagdollAndKeyTypes.h"
#include "base/components/RagdollController.h"
#include "engine/animation/AnimationController.h"
#include "tests/engine/physics/PhysicsTestWorld.h"

namespace {

using Engine::ForceMode;
using Engine::RigidBody;
using Engine::SceneObject;
using Engine::Vector3;

// hips [RigidBody, CapsuleCollider]        <- the controller's object
//   chest [RigidBody, BoxCollider, SphereCollider]
//     hand [SphereCollider]                (moved by chest's body, but has none itself)
//   leg [RigidBody, CapsuleCollider]
//   tail (inactive) [RigidBody, SphereCollider]
class RagdollControllerTest : public Testing::PhysicsTestWorld {
 protected:
  RagdollControllerTest() {
    Tavik::Base::RegisterRagdollAndKeyTypes();
    hips = &Part("hips", nullptr, {0, 1, 0});
    hips->GetSceneObject().AddComponent<Engine::CapsuleCollider>();
    chest = &Part("chest", &hips->GetSceneObject(), {0, 2, 0});
    AddBox(chest->GetSceneObject(), {0.5f, 0.5f, 0.5f});
    AddSphere(chest->GetSceneObject(), 0.3f);
    AddSphere(Place("hand", {1, 2, 0}, 0, &chest->GetSceneObject()), 0.1f);
    leg = &Part("leg", &hips->GetSceneObject(), {0, 0, 0});
    leg->GetSceneObject().AddComponent<Engine::CapsuleCollider>();
    SceneObject& tailObject = Place("tail", {0, 1, -1}, 0, &hips->GetSceneObject());
    // Has to be off before the controller is added below, as that is what keeps the tail out of
    // its parts.
    tailObject.SetActive(false);
    tail = &tailObject.AddComponent<RigidBody>();
    AddSphere(tailObject, 0.2f);
    // Without gravity, a velocity read after a push comes from the push alone.
    for (RigidBody* body : {hips, chest, leg, tail})
      body->SetUseGravity(false);
    controller = &hips->GetSceneObject().AddComponent<RagdollController>();
  }

  // Positions are in world space: the chest is given (0, 2, 0) under hips at (0, 1, 0), and a
  // later test reads (0, 2, 0) back.
  RigidBody& Part(const char* name, SceneObject* parent, const Vector3& position) {
    return Place(name, position, 0, parent).AddComponent<RigidBody>();
  }

  RigidBody* hips;
  RigidBody* chest;
  RigidBody* leg;
  RigidBody* tail;
  RagdollController* controller;
};

TEST_F(RagdollControllerTest, ItsObjectGetsAnAnimationControllerAndStartsNotRagdoll) {
  EXPECT_NE(controller->GetComponent<Engine::AnimationController>(), nullptr);
  EXPECT_FALSE(controller->IsRagdoll());  // though every body is dynamic
  EXPECT_FALSE(hips->IsKinematic());
}

TEST_F(RagdollControllerTest, AddForcePushesEachBodyOnceForEachOfItsColliders) {
  // This mode adds the vector straight to the velocity, so the speed on x counts the pushes: the
  // chest, with a box and a sphere, gets 1 + 1 = 2.
  controller->AddForce({1, 0, 0}, ForceMode::VelocityChange);

  EXPECT_EQ(hips->Velocity(), Vector3(1, 0, 0));   // the root's own collider counts
  EXPECT_EQ(chest->Velocity(), Vector3(2, 0, 0));  // two colliders; the hand's has no body
  EXPECT_EQ(leg->Velocity(), Vector3(1, 0, 0));
}

TEST_F(RagdollControllerTest, APartInactiveAtWakeIsLeftOutForGood) {
  tail->GetSceneObject().SetActive(true);
  controller->SetAsAnimated();
  controller->AddForce({0, 0, 3}, ForceMode::VelocityChange);

  // Still dynamic, so a push that reached the tail would show as a speed of 3 on z.
  EXPECT_FALSE(tail->IsKinematic());
  EXPECT_EQ(tail->Velocity(), Vector3(0, 0, 0));
}

TEST_F(RagdollControllerTest, SwitchingSetsEveryPartAndRemembersTheLastCall) {
  controller->SetAsAnimated();
  for (RigidBody* body : {hips, chest, leg}) {
    EXPECT_TRUE(body->IsKinematic()) << body->Name();
    EXPECT_FALSE(body->DetectCollisions()) << body->Name();
  }
  EXPECT_FALSE(controller->IsRagdoll());
  // Animated bodies go where their transforms go and stop nothing.
  controller->AddForce({5, 0, 0}, ForceMode::VelocityChange);
  // A dynamic chest pushed to a speed of 5 or more would have moved within these steps.
  StepPhysics(5);
  EXPECT_EQ(chest->GetTransform().Position(), Vector3(0, 2, 0));

  controller->SetAsRagdoll();
  for (RigidBody* body : {hips, chest, leg}) {
    EXPECT_FALSE(body->IsKinematic()) << body->Name();
    EXPECT_TRUE(body->DetectCollisions()) << body->Name();
  }
  EXPECT_TRUE(controller->IsRagdoll());
}

TEST_F(RagdollControllerTest, ABodyDestroyedAfterWakeIsANullReference) {
  Engine::Object::DestroyNow(leg->GetSceneObject());
  EXPECT_THROW(controller->SetAsRagdoll(), Engine::NullReferenceError);
}

}  // namespace
