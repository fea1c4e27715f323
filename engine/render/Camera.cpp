/*
 * Derives view and projection matrices from the scene object's pose and the lens settings, and
 * converts points between screen pixels and world space. The way back from the screen needs no
 * matrix inverse: ScreenToCameraPoint() scales by the field of view, and the pose then carries the
 * result into the world. Enabling and disabling moves the camera in and out of the world's
 * RenderService, which Main() asks first. The matrices are rebuilt on each call from the current
 * pose and screen size.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/content/ClassBuilder.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/core/WorldInternals.h"
#include "engine/render/RenderService.h"

namespace Engine {

namespace {

// Keeps a division by the clip-space w finite for points in the camera's eye plane.
float SafeW(float w) {
  constexpr float kTiny = 1e-12f;
  if (std::fabs(w) >= kTiny) return w;
  return w < 0.0f ? -kTiny : kTiny;
}

}  // namespace

// std::clamp() would hand a NaN back unchanged, since both of its comparisons fail.
void Camera::SetFieldOfView(float degrees) {
  // NaN goes to the default rather than poisoning every projection.
  fieldOfView_ =
      std::isnan(degrees) ? 60.0f : std::clamp(degrees, kMinFieldOfView, kMaxFieldOfView);
}

float Camera::NearForProjection() const {
  // A NaN plane fails this comparison too and becomes kMinClipDistance.
  return (nearClipPlane_ >= kMinClipDistance) ? nearClipPlane_ : kMinClipDistance;
}

float Camera::FarForProjection() const {
  const float nearPlane = NearForProjection();
  // With the near plane at 0.3, a far plane of 0.2 becomes 0.3001.
  return (farClipPlane_ >= nearPlane + kMinClipDistance) ? farClipPlane_
                                                         : nearPlane + kMinClipDistance;
}

float Camera::Aspect() {
  return static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
}

Camera* Camera::Main() {
  World* world = World::CurrentOrNull();
  if (!world) return nullptr;
  const RenderService* service = world->FindService<RenderService>();
  if (Camera* registered = service ? service->MainCamera() : nullptr) return registered;
  // While a scene wakes, its cameras further on are active but have not enabled (and so
  // joined the service) yet; they count already, as everything else in the scene does.
  if (!WorldInternals::Runner(*world).IsWaking()) return nullptr;
  for (Camera* camera : world->FindAll<Camera>()) {
    if (camera->Enabled() && camera->IsMain()) return camera;
  }
  return nullptr;
}

void Camera::SetIsMain(bool isMain) {
  if (isMain_ == isMain) return;
  // Set before the service is told, so that IsMain() already gives the new value during that call.
  isMain_ = isMain;
  if (RenderService* service = GetSceneObject().GetWorld().FindService<RenderService>())
    service->MainCameraChanged();
}

void Camera::OnEnable() {
  GetSceneObject().GetWorld().Service<RenderService>().Add(*this);
}

void Camera::OnDisable() {
  if (RenderService* service = GetSceneObject().GetWorld().FindService<RenderService>())
    service->Remove(*this);
}

Matrix4x4 Camera::WorldToCameraMatrix() const {
  const Transform& t = GetTransform();
  const Matrix4x4 pose =
      glm::translate(Matrix4x4(1.0f), t.Position()) * glm::mat4_cast(t.Rotation());
  return glm::inverse(pose);
}

Matrix4x4 Camera::ProjectionMatrix() const {
  return glm::perspectiveLH_NO(glm::radians(fieldOfView_), Aspect(), NearForProjection(),
                               FarForProjection());
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
  const Vector4 view = WorldToCameraMatrix() * Vector4(world, 1.0f);
  const Vector4 clip = ProjectionMatrix() * view;
  // In this projection clip.w is the view-space z. A point behind the camera still gets an x and
  // y, mirrored through the screen centre; the negative z returned tells it apart.
  const float w = SafeW(clip.w);
  const float x = (clip.x / w * 0.5f + 0.5f) * static_cast<float>(Screen::Width());
  const float y = (clip.y / w * 0.5f + 0.5f) * static_cast<float>(Screen::Height());
  return {x, y, view.z};
}

Vector3 Camera::ScreenToCameraPoint(const Vector2& screen, float depth) const {
  // Half the view's height at depth 1: at 60 degrees it is about 0.577, so the top edge at depth
  // 10 lies 5.77 units above the axis.
  const float halfHeight = std::tan(glm::radians(fieldOfView_) * 0.5f);
  const float ndcX = screen.x / static_cast<float>(Screen::Width()) * 2.0f - 1.0f;
  const float ndcY = screen.y / static_cast<float>(Screen::Height()) * 2.0f - 1.0f;
  return {ndcX * halfHeight * Aspect() * depth, ndcY * halfHeight * depth, depth};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
  const Transform& t = GetTransform();
  return t.Position() + t.Rotation() * ScreenToCameraPoint(Vector2(screen.x, screen.y), screen.z);
}

Ray Camera::ScreenPointToRay(const Vector2& screen) const {
  const Transform& t = GetTransform();
  // The offset from the eye to the near plane serves as both origin offset and direction; the near
  // distance is at least kMinClipDistance, so it cannot be zero.
  const Vector3 onNear = ScreenToCameraPoint(screen, NearForProjection());
  return Ray(t.Position() + t.Rotation() * onNear, t.Rotation() * onNear);
}

void Camera::Reflect(ClassBuilder<Camera>& c) {
  // The field of view is bound through its setter and so gets clamped; isMain is bound to the
  // field itself, bypassing SetIsMain() and its notice to the service.
  c.Property("fieldOfView", &Camera::FieldOfView, &Camera::SetFieldOfView)
      .Property("nearClipPlane", &Camera::NearClipPlane, &Camera::SetNearClipPlane)
      .Property("farClipPlane", &Camera::FarClipPlane, &Camera::SetFarClipPlane)
      .Field("isMain", &Camera::isMain_);
}

}  // namespace Engine
