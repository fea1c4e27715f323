#pragma once

#include <string>
#include <vector>

#include "base/events/CameraTransitionEvent.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/camera/VirtualCameraBase.h"

namespace Tavik::Base {

// Switches the view between the virtual cameras on the direct children of its scene object,
// found once when it wakes. Switching activates the wanted camera's object and deactivates
// the other cameras' objects; the camera blender then follows, blending over its own blend
// setting, or at once for a cut. Cameras are addressed by the exact name of their object.
class CameraSystem : public Engine::Behaviour {
 public:
  using Super = Engine::Behaviour;
  // The first camera whose object has exactly this name; nullptr and the warning
  // "No camera with the name <name>" when there is none.
  Engine::VirtualCameraBase* GetCamera(const std::string& cameraName) const;

  // Leaves only `camera` active among the cameras of the system; the blender blends to it.
  // Does nothing for nullptr; a camera that is not one of the system's is not activated.
  void BlendTo(Engine::VirtualCameraBase* camera);
  void BlendTo(const std::string& cameraName);
  // Switches to `camera` at once: the view is on it before this returns, with no blend.
  void CutTo(Engine::VirtualCameraBase& camera);
  void CutTo(const std::string& cameraName);
  void StartTransition(const Events::CameraTransitionEvent& eventData);

  // The name of the camera the first camera blender shows; empty when it shows none or
  // there is no blender.
  std::string GetCurrentCameraName() const;
  // A copy of the system's cameras, in child order.
  std::vector<Engine::Ref<Engine::VirtualCameraBase>> GetCameras() const { return cameras; }

  static void Reflect(Engine::ClassBuilder<CameraSystem>& c);

 protected:
  void Wake() override;

 private:
  std::vector<Engine::Ref<Engine::VirtualCameraBase>> cameras;
};

}  // namespace Tavik::Base
