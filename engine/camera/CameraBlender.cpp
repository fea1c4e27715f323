/*
 * Each update compares the service's live camera with the one remembered from the last update,
 * then writes that camera's state, or a blend towards it, to the transform and the Camera
 * component. Show also keeps the written view, which becomes the start of the next blend, so a
 * switch in mid-blend continues from what was last shown.
 */
#include "engine/camera/CameraBlender.h"

#include "engine/content/ClassBuilder.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/camera/VirtualCameraBase.h"
#include "engine/camera/VirtualCameraService.h"

namespace Engine {

void CameraBlender::ManualUpdate() {
  World& world = GetSceneObject().GetWorld();
  world.Service<VirtualCameraService>().UpdateCameras(world.GetTime().DeltaSeconds());
  UpdateView();
}

Ticks CameraBlender::TakeDelta() {
  const TimeState& time = GetSceneObject().GetWorld().GetTime();
  if (time.frameCount == updatedFrame_) return 0;
  updatedFrame_ = time.frameCount;
  return time.delta;
}

void CameraBlender::UpdateView() {
  // Taken before the camera comparison, so the frame that starts a blend uses up its delta too: a
  // second update in that frame leaves the new blend at time zero.
  const Ticks delta = TakeDelta();
  VirtualCameraBase* next = GetSceneObject().GetWorld().Service<VirtualCameraService>().Live();
  if (next != live_.Get()) {
    live_ = next;
    // Losing the live camera drops a running blend, but hasView_ stays set, so the next camera
    // blends in from the held view.
    blending_ = next && hasView_ && !defaultBlend_.IsCut();
    if (blending_) blend_.Start(view_, *next, defaultBlend_);
  } else if (blending_) {
    blend_.Advance(delta);
  }
  // With no live camera the main camera stays where it was.
  if (!next) return;
  // Tested after Advance, so the last step shows the target's own state directly instead of an
  // interpolation.
  if (blending_ && blend_.IsComplete()) blending_ = false;
  Show(blending_ ? blend_.Evaluate(next->State()) : next->State());
}

void CameraBlender::EndBlend() {
  // Without this check, a late Cancel would write the camera again although no blend is running.
  if (!blending_) return;
  blending_ = false;
  if (VirtualCameraBase* live = live_.Get()) Show(live->State());
}

void CameraBlender::Show(const VirtualCameraState& state) {
  view_ = state;
  hasView_ = true;
  GetTransform().SetPositionAndRotation(state.position, state.rotation);
  if (Camera* camera = GetComponent<Camera>()) {
    camera->SetFieldOfView(state.lens.fieldOfView);
    camera->SetNearClipPlane(state.lens.nearClipPlane);
    camera->SetFarClipPlane(state.lens.farClipPlane);
  }
}

CameraBlender* CameraBlender::FindFor(VirtualCameraBase& camera) {
  auto* service = camera.GetSceneObject().GetWorld().FindService<VirtualCameraService>();
  if (!service || service->Blenders().empty()) return nullptr;
  for (CameraBlender* blender : service->Blenders()) {
    // This compares with the last update's result, so a camera enabled since then is not matched
    // yet and falls through to the front blender.
    if (blender->ActiveVirtualCamera() == &camera) return blender;
  }
  return service->Blenders().front();
}

CameraBlender* CameraBlender::First() {
  World* world = World::CurrentOrNull();
  auto* service = world ? world->FindService<VirtualCameraService>() : nullptr;
  return (service && !service->Blenders().empty()) ? service->Blenders().front() : nullptr;
}

void CameraBlender::OnEnable() {
  GetSceneObject().GetWorld().Service<VirtualCameraService>().AddBlender(*this);
}

void CameraBlender::OnDisable() {
  // Enabled again it starts afresh: it takes its first camera at once.
  live_ = nullptr;
  blending_ = false;
  // If this stayed true, the first camera after enabling again would count as a change and blend
  // from the old view.
  hasView_ = false;
  if (auto* service = GetSceneObject().GetWorld().FindService<VirtualCameraService>()) {
    service->RemoveBlender(*this);
  }
}

void CameraBlender::Reflect(ClassBuilder<CameraBlender>& c) {
  c.Field("defaultBlend", &CameraBlender::defaultBlend_).RequireComponent<Camera>();
}

}  // namespace Engine
