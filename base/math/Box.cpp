/*
 * Stores a box's parts as given, without checking them; the shorter constructor delegates to the
 * full one. The initialisers follow the field order, halfExtents first, although center is the
 * first parameter.
 */
#include "base/math/Box.h"

namespace Tavik::Base {

Box::Box(const Engine::Vector3& center, const Engine::Vector3& halfExtents,
         const Engine::Quaternion& orientation)
    : halfExtents(halfExtents), center(center), rotation(orientation) {}

Box::Box(const Engine::Vector3& center, const Engine::Vector3& halfExtents)
    : Box(center, halfExtents, Engine::IdentityRotation()) {}

}  // namespace Tavik::Base
