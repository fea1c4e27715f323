#pragma once

#include <cstddef>

namespace Engine {

// Bullet's heap, for a program that counts its allocations: every block Bullet takes or gives
// back goes through `allocate` and `release` from now on (Bullet aligns the blocks itself).
// Both must be malloc and free underneath, as the blocks taken before the call are freed the
// same way.
using BulletAllocate = void* (*)(std::size_t size);
using BulletRelease = void (*)(void* block);
void RouteBulletAllocations(BulletAllocate allocate, BulletRelease release);

}  // namespace Engine
