/*
 * Describes a colour key to a ClassBuilder, with the whole Color as one field.
 */
#include "engine/math/GradientColorKey.h"

#include "engine/content/ClassBuilder.h"

namespace Engine {

void GradientColorKey::Reflect(ClassBuilder<GradientColorKey>& c) {
  c.Field("color", &GradientColorKey::color).Field("time", &GradientColorKey::time);
}

}  // namespace Engine
