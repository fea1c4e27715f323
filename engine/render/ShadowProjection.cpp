#include "engine/render/ShadowProjection.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

namespace {

constexpr float kFar = std::numeric_limits<float>::max();

Vector3 Corner(const Vector3& min, const Vector3& max, int corner) {
  return {corner & 1 ? max.x : min.x, corner & 2 ? max.y : min.y, corner & 4 ? max.z : min.z};
}

}  // namespace

void ShadowProjection::Begin(const Vector3& toLight, const Matrix4x4& cameraViewProjection) {
  const Vector3 forward = -glm::normalize(toLight);
  // Any up that is not along the light will do; straight down needs another.
  const Vector3 up = std::fabs(forward.y) > 0.99f ? Vector3(0, 0, 1) : Vector3(0, 1, 0);
  lightView_ = glm::lookAt(Vector3(0.0f), forward, up);
  seenMin_ = castersMin_ = sceneMin_ = Vector3(kFar);
  seenMax_ = castersMax_ = sceneMax_ = Vector3(-kFar);
  const Matrix4x4 toWorld = glm::inverse(cameraViewProjection);
  for (int corner = 0; corner < 8; ++corner) {
    const Vector4 clip(Corner(Vector3(-1.0f), Vector3(1.0f), corner), 1.0f);
    const Vector4 world = toWorld * clip;
    AddLightSpace(Vector3(world) / world.w, seenMin_, seenMax_);
  }
}

void ShadowProjection::Add(const Bounds& local, const Matrix4x4& localToWorld, bool casts) {
  for (int corner = 0; corner < 8; ++corner) {
    const Vector3 world(localToWorld * Vector4(Corner(local.Min(), local.Max(), corner), 1.0f));
    AddLightSpace(world, sceneMin_, sceneMax_);
    if (casts) AddLightSpace(world, castersMin_, castersMax_);
  }
}

void ShadowProjection::AddLightSpace(const Vector3& point, Vector3& min, Vector3& max) const {
  const Vector3 light(lightView_ * Vector4(point, 1.0f));
  min = glm::min(min, light);
  max = glm::max(max, light);
}

bool ShadowProjection::Finish(int mapSize) {
  if (castersMin_.x > castersMax_.x) return false;
  // Across the light: the casters where the camera sees them (all of them when the two do
  // not meet, which only a camera looking away from every caster gives).
  Vector3 min = glm::max(castersMin_, seenMin_);
  Vector3 max = glm::min(castersMax_, seenMax_);
  if (min.x >= max.x || min.y >= max.y) {
    min = castersMin_;
    max = castersMax_;
  }
  // A square of whole texels with its corner on the texel grid: one texel more than the
  // box needs, since the corner moves down by up to one.
  const float side = std::max({max.x - min.x, max.y - min.y, 1e-3f});
  const float texels = static_cast<float>(std::max(mapSize, 2));
  texel_ = side / (texels - 1.0f);
  const float left = std::floor(min.x / texel_) * texel_;
  const float bottom = std::floor(min.y / texel_) * texel_;
  const float span = texel_ * texels;
  // The light looks along -z: the nearest depth is the largest z, with a margin so that no
  // caster's top is cut.
  const float margin = std::max(sceneMax_.z - sceneMin_.z, 1.0f) * 0.01f;
  viewProjection_ = glm::ortho(left, left + span, bottom, bottom + span,
                               -(sceneMax_.z + margin), -(sceneMin_.z - margin)) *
                    lightView_;
  return true;
}

}  // namespace Engine
