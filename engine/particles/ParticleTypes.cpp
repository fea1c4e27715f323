/*
 * Registers the shape enum and the two structs before ParticleSystem, which holds both structs as
 * fields.
 */
#include "engine/particles/ParticleTypes.h"

#include "engine/content/ClassBuilder.h"
#include "engine/particles/ParticleSystem.h"

namespace Engine {

void RegisterParticleTypes() {
  RegisterEnum<ParticleShapeType>();
  RegisterClass<ParticleShape>();
  RegisterClass<ParticleCollision>();
  RegisterClass<ParticleSystem>();
}

}  // namespace Engine
