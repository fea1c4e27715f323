/*
 * Keeps the enabled cameras and blenders of a world and drives them in the camera phase. Run drops
 * ended impulses, updates the cameras, then lets each blender read the live one, so blenders see
 * this frame's poses. The lists hold plain pointers, which the cameras and blenders add and remove
 * as they are enabled and disabled.
 */
#include "engine/camera/VirtualCameraService.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/camera/CameraBlender.h"
#include "engine/camera/ImpulseManager.h"
#include "engine/camera/VirtualCameraBase.h"

namespace Engine {

VirtualCameraService::VirtualCameraService(World& world) : world_(world) {
  world.AddService(FramePhase::CameraBlend, *this);
}

VirtualCameraService::~VirtualCameraService() {
  world_.RemoveService(FramePhase::CameraBlend, *this);
}

uint64_t VirtualCameraService::Activate(VirtualCameraBase& camera) {
  cameras_.push_back(&camera);
  // Incremented first, so the first activation gets 1 and 0 stays free to mean inactive.
  return ++lastActivation_;
}

void VirtualCameraService::Deactivate(VirtualCameraBase& camera) {
  // Erasing keeps the order of the remaining cameras, which the tie rule in Live depends on.
  std::erase(cameras_, &camera);
}

void VirtualCameraService::AddBlender(CameraBlender& blender) {
  blenders_.push_back(&blender);
}

void VirtualCameraService::RemoveBlender(CameraBlender& blender) {
  std::erase(blenders_, &blender);
}

VirtualCameraBase* VirtualCameraService::Live() const {
  VirtualCameraBase* live = nullptr;
  // In activation order, so a later camera of equal priority wins the tie.
  for (VirtualCameraBase* camera : cameras_) {
    // With priorities 10, 20, 20 in list order, the third camera is chosen.
    if (!live || camera->Priority() >= live->Priority()) live = camera;
  }
  return live;
}

void VirtualCameraService::UpdateCameras(float deltaTime) {
  // Indexed: an update may not change the list, but a thrown one must not skip the rest.
  for (size_t i = 0; i < cameras_.size(); ++i) {
    VirtualCameraBase* camera = cameras_[i];
    GuardedCall([camera, deltaTime] { camera->UpdateCameraState(deltaTime); });
  }
}

void VirtualCameraService::Run(World& world) {
  if (ImpulseManager* impulses = world.FindService<ImpulseManager>()) impulses->RemoveEnded();
  // Cameras already updated this frame by a ManualUpdate return early here.
  UpdateCameras(world.GetTime().DeltaSeconds());
  for (size_t i = 0; i < blenders_.size(); ++i) {
    CameraBlender* blender = blenders_[i];
    GuardedCall([blender] { blender->UpdateView(); });
  }
}

}  // namespace Engine
