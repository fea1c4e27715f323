/*
 * Blends two camera views into one, with position and lens numbers moving linearly and the
 * rotation turning along the shorter arc.
 */
#include "engine/camera/VirtualCameraState.h"

#include <glm/gtc/quaternion.hpp>

namespace Engine {

namespace {

float Mix(float a, float b, float t) {
  return a + (b - a) * t;
}

}  // namespace

VirtualCameraState VirtualCameraState::Lerp(const VirtualCameraState& from,
                                            const VirtualCameraState& to, float weight) {
  // Negated so that a NaN weight, which fails any comparison, gives `from` too.
  if (!(weight > 0.0f)) return from;
  if (weight >= 1.0f) return to;
  VirtualCameraState mixed;
  mixed.position = from.position + (to.position - from.position) * weight;
  mixed.rotation = glm::slerp(from.rotation, to.rotation, weight);
  // From 40 to 60 at weight 0.25 this gives 45.
  mixed.lens.fieldOfView = Mix(from.lens.fieldOfView, to.lens.fieldOfView, weight);
  mixed.lens.nearClipPlane = Mix(from.lens.nearClipPlane, to.lens.nearClipPlane, weight);
  mixed.lens.farClipPlane = Mix(from.lens.farClipPlane, to.lens.farClipPlane, weight);
  return mixed;
}

}  // namespace Engine
