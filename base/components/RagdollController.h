#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/RigidBody.h"

namespace Engine {
template <class T>
class ClassBuilder;
}

// Switches a character's bodies between following its animation (kinematic, touching
// nothing) and being simulated as a ragdoll, and pushes them all at once. Its object needs
// an animation controller (added with it), which it leaves alone.
class RagdollController : public Engine::Behaviour {
 public:
  using Super = Engine::Behaviour;
  // A body of the character and one collider on the same object.
  struct RagdollPart {
    RagdollPart(Engine::RigidBody* body, Engine::Collider* collider)
        : body(body), collider(collider) {}
    Engine::Ref<Engine::RigidBody> body;
    Engine::Ref<Engine::Collider> collider;
  };

  // What the last SetAsAnimated / SetAsRagdoll made it, not what the bodies are now; false
  // until the first of them.
  bool IsRagdoll() const { return isRagdoll; }
  void SetAsAnimated();
  void SetAsRagdoll();
  // Pushes every part's body, kinematic or not; a body with several colliders is pushed
  // once for each.
  void AddForce(const Engine::Vector3& force, Engine::ForceMode forceMode);

  static void Reflect(Engine::ClassBuilder<RagdollController>& c);

 protected:
  // Gathers the parts: every collider on this object and its active descendants whose own
  // object has a rigid body (a collider moved by a body above it does not count).
  void Wake() override;

 private:
  bool isRagdoll = false;
  std::vector<RagdollPart> parts;
};
