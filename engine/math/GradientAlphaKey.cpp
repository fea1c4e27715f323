/*
 * Describes an alpha key to a ClassBuilder, pairing field names with member pointers.
 */
#include "engine/math/GradientAlphaKey.h"

#include "engine/content/ClassBuilder.h"

namespace Engine {

void GradientAlphaKey::Reflect(ClassBuilder<GradientAlphaKey>& c) {
  c.Field("alpha", &GradientAlphaKey::alpha).Field("time", &GradientAlphaKey::time);
}

}  // namespace Engine
