#include "engine/math/MathTypesRegistry.h"

#include "engine/content/ClassBuilder.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Gradient.h"

namespace Engine {

void RegisterMathTypes() {
  RegisterClass<Keyframe>("Keyframe");
  RegisterClass<AnimationCurve>("AnimationCurve");
  RegisterClass<GradientColorKey>("GradientColorKey");
  RegisterClass<GradientAlphaKey>("GradientAlphaKey");
  RegisterEnum<GradientMode>("GradientMode", {{"Blend", 0}, {"Fixed", 1}});
  RegisterClass<Gradient>("Gradient");
}

}  // namespace Engine
