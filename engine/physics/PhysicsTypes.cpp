/*
 * Registers the physics classes and enums, one call per type, in a function that must be called
 * explicitly, as nothing here runs at static initialization.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/content/ClassBuilder.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/IgnoredLayerCollision.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"

namespace Engine {

void RegisterPhysicsTypes() {
  // Behaviour and Collider are registered ahead of the specific colliders.
  RegisterClass<Behaviour>();
  RegisterClass<Collider>();
  RegisterClass<BoxCollider>();
  RegisterClass<SphereCollider>();
  RegisterClass<CapsuleCollider>();
  RegisterClass<RigidBody>();
  RegisterClass<IgnoredLayerCollision>();
  RegisterEnum<ForceMode>();
  RegisterEnum<QueryTriggerInteraction>();
}

}  // namespace Engine
