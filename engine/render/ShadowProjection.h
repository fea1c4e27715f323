#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/MathTypes.h"

namespace Engine {

// The main light's view for one square shadow map, fitted each frame to what the camera
// sees: across the light, the part of the casters' boxes that lies in the camera's frustum
// (a shadow lies straight behind its caster along the light, so nothing else can be
// shaded); along it, every drawn mesh, so that every surface that may be shaded lies within
// the map's depths. The fitted square is snapped to whole texels of the map, so that a still
// scene casts still shadow edges.
class ShadowProjection {
 public:
  // Starts a frame's fit: `toLight` points towards the light.
  void Begin(const Vector3& toLight, const Matrix4x4& cameraViewProjection);
  // Adds a drawn mesh: its own bounds as placed in the world by `localToWorld`.
  void Add(const Bounds& local, const Matrix4x4& localToWorld, bool casts);
  // The light's view-projection over what was added (clip space, z from -1 at the side
  // towards the light to 1); whether any caster the camera may see was.
  bool Finish(int mapSize);
  const Matrix4x4& ViewProjection() const { return viewProjection_; }
  // How wide one texel of the map is in the world.
  float TexelSize() const { return texel_; }

 private:
  void AddLightSpace(const Vector3& point, Vector3& min, Vector3& max) const;

  Matrix4x4 lightView_{1.0f};
  Matrix4x4 viewProjection_{1.0f};
  Vector3 seenMin_{0.0f}, seenMax_{0.0f};
  Vector3 castersMin_{0.0f}, castersMax_{0.0f};
  Vector3 sceneMin_{0.0f}, sceneMax_{0.0f};
  float texel_ = 0.0f;
};

}  // namespace Engine
