/*
 * Describes the collision settings to a ClassBuilder; the member defaults leave collisions off,
 * with a layer mask of -1.
 */
#include "engine/particles/ParticleCollision.h"

#include "engine/content/ClassBuilder.h"

namespace Engine {

void ParticleCollision::Reflect(ClassBuilder<ParticleCollision>& c) {
  c.Field("enabled", &ParticleCollision::enabled)
      .Field("collidesWith", &ParticleCollision::collidesWith)
      .Field("bounce", &ParticleCollision::bounce);
}

}  // namespace Engine
