/*
 * Hands the given allocate and release functions to Bullet's aligned allocator for the whole
 * process.
 */
#include "engine/physics/BulletAllocations.h"

#include <LinearMath/btAlignedAllocator.h>

namespace Engine {

void RouteBulletAllocations(BulletAllocate allocate, BulletRelease release) {
  btAlignedAllocSetCustom(allocate, release);
}

}  // namespace Engine
