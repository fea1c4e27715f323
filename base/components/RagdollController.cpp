/*
 * Collects body and collider pairs at wake-up and applies later calls to that list. The two mode
 * methods set opposite kinematic and collision flags on the bodies, while AddForce leaves those
 * flags alone. Before Wake has run the list is empty, so no body is touched.
 */
#include "base/components/RagdollController.h"

#include "engine/content/ClassBuilder.h"
#include "engine/core/SceneObject.h"
#include "engine/animation/AnimationController.h"

void RagdollController::Reflect(Engine::ClassBuilder<RagdollController>& c) {
  c.RequireComponent<Engine::AnimationController>()
      .Method("SetAsAnimated", &RagdollController::SetAsAnimated)
      .Method("SetAsRagdoll", &RagdollController::SetAsRagdoll)
      .Method("AddForce", &RagdollController::AddForce);
}

void RagdollController::Wake() {
  parts.clear();
  // The walk goes by collider: a body with two colliders on its object gives two parts, a body
  // with none there gives no part.
  for (Engine::Collider* collider : GetComponentsInChildren<Engine::Collider>(false)) {
    if (auto* body = collider->GetComponent<Engine::RigidBody>())
      parts.emplace_back(body, collider);
  }
}

void RagdollController::SetAsAnimated() {
  for (const RagdollPart& part : parts) {
    part.body->SetIsKinematic(true);
    part.body->SetDetectCollisions(false);
  }
  isRagdoll = false;
}

void RagdollController::SetAsRagdoll() {
  for (const RagdollPart& part : parts) {
    part.body->SetIsKinematic(false);
    part.body->SetDetectCollisions(true);
  }
  isRagdoll = true;
}

void RagdollController::AddForce(const Engine::Vector3& force, Engine::ForceMode forceMode) {
  for (const RagdollPart& part : parts)
    part.body->AddForce(force, forceMode);
}
