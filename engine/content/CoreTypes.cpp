/*
 * Describes the object model and the curve and gradient classes to the content layer, and
 * registers them. Each Reflect hands a ClassBuilder the names of its class's fields, bound either
 * to a data member or to a getter and setter pair. RegisterCoreTypes then enters the classes and
 * enumerations in the type registry, which the field codecs consult when they read or write a
 * value.
 */
#include "engine/content/CoreTypes.h"

#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/KeyCode.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Space.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Gradient.h"

namespace Engine {

// The classes of the layers below content describe themselves here, so that those layers
// never need the content layer.

void Behaviour::Reflect(ClassBuilder<Behaviour>& c) {
  // Bound to the member itself, so no setter is named here for a change of this value.
  c.Field("enabled", &Behaviour::enabled_);
}

void Keyframe::Reflect(ClassBuilder<Keyframe>& c) {
  c.Field("time", &Keyframe::time)
      .Field("value", &Keyframe::value)
      .Field("inTangent", &Keyframe::inTangent)
      .Field("outTangent", &Keyframe::outTangent)
      .Field("inWeight", &Keyframe::inWeight)
      .Field("outWeight", &Keyframe::outWeight);
}

void AnimationCurve::Reflect(ClassBuilder<AnimationCurve>& c) {
  // Keys are exchanged as a whole list through the accessors, so a new list reaches the curve by
  // way of SetKeys.
  c.Property("keys", &AnimationCurve::Keys, &AnimationCurve::SetKeys);
}

void GradientColorKey::Reflect(ClassBuilder<GradientColorKey>& c) {
  c.Field("color", &GradientColorKey::color).Field("time", &GradientColorKey::time);
}

void GradientAlphaKey::Reflect(ClassBuilder<GradientAlphaKey>& c) {
  c.Field("alpha", &GradientAlphaKey::alpha).Field("time", &GradientAlphaKey::time);
}

void Gradient::Reflect(ClassBuilder<Gradient>& c) {
  c.Property("colorKeys", &Gradient::ColorKeys, &Gradient::SetColorKeys)
      .Property("alphaKeys", &Gradient::AlphaKeys, &Gradient::SetAlphaKeys)
      .Property("mode", &Gradient::Mode, &Gradient::SetMode);
}

void RegisterCoreTypes() {
  RegisterClass<SceneObject>();
  RegisterClass<Transform>();
  RegisterClass<Behaviour>();
  RegisterEnum<Space>();
  RegisterEnum<KeyCode>();
  // Value classes have to be registered too: the general FieldCodec throws std::logic_error for a
  // class the registry does not know.
  RegisterClass<Keyframe>();
  RegisterClass<AnimationCurve>();
  RegisterClass<GradientColorKey>();
  RegisterClass<GradientAlphaKey>();
  RegisterEnum<GradientMode>();
  RegisterClass<Gradient>();
}

}  // namespace Engine
