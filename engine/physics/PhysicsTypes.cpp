#include "engine/physics/PhysicsTypes.h"

#include "engine/content/ClassBuilder.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"

namespace Engine {

void RegisterPhysicsTypes() {
  RegisterClass<Behaviour>("Behaviour");
  RegisterClass<Collider>("Collider");
  RegisterClass<BoxCollider>("BoxCollider");
  RegisterClass<SphereCollider>("SphereCollider");
  RegisterClass<CapsuleCollider>("CapsuleCollider");
  RegisterClass<RigidBody>("RigidBody");
  RegisterEnum<ForceMode>(
      "ForceMode", {{"Force", 0}, {"Acceleration", 1}, {"Impulse", 2}, {"VelocityChange", 3}});
  RegisterEnum<QueryTriggerInteraction>("QueryTriggerInteraction",
                                        {{"UseGlobal", 0}, {"Ignore", 1}, {"Collide", 2}});
}

}  // namespace Engine
