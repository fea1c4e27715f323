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
  Vector3 min(kFar), max(-kFar);
  for (int corner = 0; corner < 8; ++corner)
    AddLightSpace(Vector3(localToWorld * Vector4(Corner(local.Min(), local.Max(), corner), 1.0f)),
                  min, max);
  sceneMin_ = glm::min(sceneMin_, min);
  sceneMax_ = glm::max(sceneMax_, max);
  if (!casts) return;
  // Only the part across the light that the camera may see can shade what it sees.
  min = glm::max(min, seenMin_);
  max = glm::min(max, seenMax_);
  if (min.x > max.x || min.y > max.y) return;
  castersMin_ = glm::min(castersMin_, min);
  castersMax_ = glm::max(castersMax_, max);
}

void ShadowProjection::AddLightSpace(const Vector3& point, Vector3& min, Vector3& max) const {
  const Vector3 light(lightView_ * Vector4(point, 1.0f));
  min = glm::min(min, light);
  max = glm::max(max, light);
}

bool ShadowProjection::Finish(int mapSize) {
  if (castersMin_.x > castersMax_.x) return false;
  // A square of whole texels with its corner on the texel grid: one texel more than the
  // box needs, since the corner moves down by up to one.
  const Vector3 extent = castersMax_ - castersMin_;
  const float side = std::max({extent.x, extent.y, 1e-3f});
  const float texels = static_cast<float>(std::max(mapSize, 2));
  texel_ = side / (texels - 1.0f);
  const float left = std::floor(castersMin_.x / texel_) * texel_;
  const float bottom = std::floor(castersMin_.y / texel_) * texel_;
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
