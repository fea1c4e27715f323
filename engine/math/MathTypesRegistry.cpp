/*
 * Registers the curve and gradient types for content, with the key types ahead of the curve and
 * gradient classes that use them.
 */
#include "engine/math/MathTypesRegistry.h"

#include "engine/content/ClassBuilder.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Gradient.h"

namespace Engine {

void RegisterMathTypes() {
  RegisterClass<Keyframe>();
  RegisterClass<AnimationCurve>();
  RegisterClass<GradientColorKey>();
  RegisterClass<GradientAlphaKey>();
  RegisterEnum<GradientMode>();
  RegisterClass<Gradient>();
}

}  // namespace Engine
