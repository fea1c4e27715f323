/*
 * Maps linear progress to a blend weight by choosing an easing curve for the style, and exposes
 * both settings to content.
 */
#include "engine/camera/CameraBlendDefinition.h"

#include "engine/content/ClassBuilder.h"
#include "engine/tween/Ease.h"

namespace Engine {

float CameraBlendDefinition::Weight(float t) const {
  switch (style) {
    case CameraBlendStyle::Cut:
      return 1.0f;
    case CameraBlendStyle::Linear:
      return ApplyEase(Ease::Linear, t);
    case CameraBlendStyle::EaseInOut:
      return ApplyEase(Ease::InOutQuad, t);
    case CameraBlendStyle::EaseIn:
      return ApplyEase(Ease::InQuad, t);
    case CameraBlendStyle::EaseOut:
      return ApplyEase(Ease::OutQuad, t);
  }
  // Reached only if style holds a value that matches no enumerator; the target view then gets full
  // weight.
  return 1.0f;
}

void CameraBlendDefinition::Reflect(ClassBuilder<CameraBlendDefinition>& c) {
  c.Field("style", &CameraBlendDefinition::style).Field("time", &CameraBlendDefinition::time);
}

}  // namespace Engine
