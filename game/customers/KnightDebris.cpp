/*
 * Releases a knight's loose piece to physics; the piece must carry its own RigidBody, or Drop
 * throws.
 */
#include "game/customers/KnightDebris.h"

#include "engine/content/ClassBuilder.h"
#include "engine/physics/RigidBody.h"
#include "game/core/Required.h"

void KnightDebris::Reflect(Engine::ClassBuilder<KnightDebris>& /*c*/) {}

void KnightDebris::Drop() {
  Required(GetComponent<Engine::RigidBody>(), *this, "no RigidBody").SetIsKinematic(false);
}
