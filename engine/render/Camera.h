#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/MathTypes.h"
#include "engine/render/Ray.h"

namespace Engine {

template <class T>
class ClassBuilder;

// A perspective view from its scene object's pose, looking along its forward (+z) with +y
// up. The aspect ratio is the screen's. Screen points are in pixels with the origin at the
// bottom left; their z is the depth along the camera's forward, in world units.
class Camera : public Behaviour {
 public:
  using Super = Behaviour;
  // Vertical field of view in degrees, kept within [kMinFieldOfView, kMaxFieldOfView].
  static constexpr float kMinFieldOfView = 0.01f;
  static constexpr float kMaxFieldOfView = 179.0f;
  // The smallest near plane and the least distance between the two planes.
  static constexpr float kMinClipDistance = 1e-4f;

  float FieldOfView() const { return fieldOfView_; }
  void SetFieldOfView(float degrees);
  // A near plane at or behind the eye is moved just in front of it; a far plane not
  // beyond the near one is moved just beyond it when the projection is built.
  float NearClipPlane() const { return nearClipPlane_; }
  void SetNearClipPlane(float distance) { nearClipPlane_ = distance; }
  float FarClipPlane() const { return farClipPlane_; }
  void SetFarClipPlane(float distance) { farClipPlane_ = distance; }
  // Whether Camera::Main() may choose this camera.
  bool IsMain() const { return isMain_; }
  void SetIsMain(bool isMain);

  // Screen width over height.
  static float Aspect();
  // The first active and enabled camera marked as main, in hierarchy order, in the current
  // world; nullptr when there is none (or no current world). Kept by the render service,
  // which every active and enabled camera joins, so asking costs no search.
  static Camera* Main();

  // From world space to the camera's own space (+z forward), ignoring scale.
  Matrix4x4 WorldToCameraMatrix() const;
  // From camera space to clip space; depths from the near to the far plane map to -1..1.
  Matrix4x4 ProjectionMatrix() const;

  Vector3 WorldToScreenPoint(const Vector3& world) const;
  // The world point seen at the screen point (x, y) at depth z along the forward.
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;
  // The ray from the near plane through the screen point, pointing away from the camera.
  Ray ScreenPointToRay(const Vector2& screen) const;

  static void Reflect(ClassBuilder<Camera>& c);

 protected:
  void OnEnable() final;
  void OnDisable() final;

 private:
  float NearForProjection() const;
  float FarForProjection() const;
  // The camera-space point seen at screen (x, y) at the given depth.
  Vector3 ScreenToCameraPoint(const Vector2& screen, float depth) const;

  float fieldOfView_ = 60.0f;
  float nearClipPlane_ = 0.3f;
  float farClipPlane_ = 1000.0f;
  bool isMain_ = true;
};

}  // namespace Engine
