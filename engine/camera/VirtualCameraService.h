#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/FrameService.h"
#include "engine/core/WorldService.h"

namespace Engine {

class CameraBlender;
class VirtualCameraBase;

// Knows a world's active virtual cameras and camera blenders. Once a frame, after
// AfterUpdate, it ends the impulses that are over, brings every active virtual camera's
// state up to date and lets every blender put its camera on the view.
class VirtualCameraService : public WorldService, public FrameService {
 public:
  explicit VirtualCameraService(World& world);
  ~VirtualCameraService() override;

  // Called when a camera becomes active and enabled; returns its activation order.
  uint64_t Activate(VirtualCameraBase& camera);
  void Deactivate(VirtualCameraBase& camera);
  void AddBlender(CameraBlender& blender);
  void RemoveBlender(CameraBlender& blender);

  // The live camera: highest priority, the latest activation among equals; or nullptr.
  VirtualCameraBase* Live() const;
  // Blenders in the order they were enabled.
  const std::vector<CameraBlender*>& Blenders() const { return blenders_; }
  // Updates the state of every active virtual camera.
  void UpdateCameras(float deltaTime);

  void Run(World& world) override;

 private:
  World& world_;
  std::vector<VirtualCameraBase*> cameras_;  // active and enabled, in activation order
  std::vector<CameraBlender*> blenders_;
  uint64_t lastActivation_ = 0;
};

}  // namespace Engine
