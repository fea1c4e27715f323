/*
 * Gives physics tests a world with a fixed step, one-line builders for colliders and bodies, and a
 * log of trigger events. The fixture points a static slot at its own list, and every
 * TriggerRecorder added to an object appends to that list through the slot. The slot is shared by
 * the whole program, so only one such fixture can be live at a time.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/TestWorld.h"

namespace Testing {

// Writes "self>Entered>other" / "self>Exited>other" (scene object names) to the test's list.
class TriggerRecorder : public Engine::Behaviour {
 public:
  using Super = Engine::Behaviour;
  // Returns a reference to the pointer itself, so the fixture can set it and clear it through the
  // same call.
  static std::vector<std::string>*& Target() {
    static std::vector<std::string>* target = nullptr;
    return target;
  }

 protected:
  void OnTriggerEntered(Engine::Collider& other) override { Note("Entered", other); }
  void OnTriggerExited(Engine::Collider& other) override { Note("Exited", other); }

 private:
  void Note(const char* what, Engine::Collider& other) const {
    // Without a target the event is dropped. With one, a ball entering a volume reads
    // "Ball>Entered>Volume" when the recorder sits on the ball.
    if (Target()) Target()->push_back(Name() + ">" + what + ">" + other.Name());
  }
};

// A test world for physics: fixed steps of 0.02 s, objects built in a line of code each.
class PhysicsTestWorld : public TestWorld {
 protected:
  static constexpr float kStep = 0.02f;

  PhysicsTestWorld() {
    Engine::RegisterPhysicsTypes();
    TriggerRecorder::Target() = &triggers;
  }
  // Runs before `triggers` is destroyed and before the base world goes. A recorder told of an exit
  // during that teardown finds null and not a dead list.
  ~PhysicsTestWorld() override { TriggerRecorder::Target() = nullptr; }

  // Runs exactly `steps` fixed steps.
  void StepPhysics(int steps = 1) { Step(steps, kStep); }

  // The object starts without a collider or body, which the helpers below add.
  Engine::SceneObject& Place(const std::string& name, const Engine::Vector3& position,
                             int layer = 0, Engine::SceneObject* parent = nullptr) {
    Engine::SceneObject& object = Create(name, parent);
    object.SetLayer(layer);
    object.GetTransform().SetPosition(position);
    return object;
  }
  // Adds only the collider. The object stays static unless the test gives it a RigidBody as well.
  static Engine::BoxCollider& AddBox(Engine::SceneObject& object, const Engine::Vector3& size,
                                     bool trigger = false) {
    auto& box = object.AddComponent<Engine::BoxCollider>();
    box.SetSize(size);
    box.SetIsTrigger(trigger);
    return box;
  }
  static Engine::SphereCollider& AddSphere(Engine::SceneObject& object, float radius,
                                           bool trigger = false) {
    auto& sphere = object.AddComponent<Engine::SphereCollider>();
    sphere.SetRadius(radius);
    sphere.SetIsTrigger(trigger);
    return sphere;
  }
  // A static floor whose top is at y = 0.
  Engine::SceneObject& Floor(int layer = 0) {
    // The box is 1 high and centred at -0.5, so its top is at -0.5 + 0.5 = 0.
    Engine::SceneObject& floor = Place("Floor", {0, -0.5f, 0}, layer);
    AddBox(floor, {40, 1, 40});
    return floor;
  }
  // A dynamic ball of radius 0.25.
  Engine::RigidBody& Ball(const std::string& name, const Engine::Vector3& position, int layer = 0) {
    // A ball at rest on the floor has its centre at a height of about 0.25, its radius.
    Engine::SceneObject& ball = Place(name, position, layer);
    AddSphere(ball, 0.25f);
    return ball.AddComponent<Engine::RigidBody>();
  }
  static float Height(const Engine::Component& c) { return c.GetTransform().Position().y; }

  // Holds events in the order the callbacks ran, from all recorders in the test together.
  std::vector<std::string> triggers;
};

}  // namespace Testing
