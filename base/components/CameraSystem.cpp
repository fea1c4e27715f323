/*
 * Switches between virtual cameras by turning their scene objects on and off. Wake collects the
 * cameras from the direct children and cuts to the first; later requests, by name, by pointer or
 * by transition event, all end in the pointer form of BlendTo, and a cut then adds steps that end
 * the blend. The list is not refreshed after Wake, so a camera added to the children later is
 * unknown here.
 */
#include "base/components/CameraSystem.h"

#include "engine/content/ClassBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/camera/CameraBlender.h"

namespace Tavik::Base {

using Engine::VirtualCameraBase;

Engine::VirtualCameraBase* CameraSystem::GetCamera(const std::string& cameraName) const {
  for (const auto& camera : cameras) {
    // Entries are references that can be empty, so each is tested before its name is read.
    if (camera && camera->GetSceneObject().Name() == cameraName) return camera.Get();
  }
  Engine::Log::Warning("No camera with the name " + cameraName);
  return nullptr;
}

void CameraSystem::BlendTo(VirtualCameraBase* camera) {
  if (!camera) return;
  for (const auto& registered : cameras) {
    // A camera outside the list matches no entry, so passing one switches off all of the system's
    // cameras.
    if (registered) registered->GetSceneObject().SetActive(registered.Get() == camera);
  }
}

void CameraSystem::BlendTo(const std::string& cameraName) {
  BlendTo(GetCamera(cameraName));
}

// Unlike BlendTo, this also activates a camera that is not in the list, through the off and on
// below.
void CameraSystem::CutTo(VirtualCameraBase& camera) {
  BlendTo(&camera);
  // Off and on again: the camera becomes the most recently activated one.
  Engine::SceneObject& object = camera.GetSceneObject();
  object.SetActive(false);
  object.SetActive(true);
  if (Engine::CameraBlender* blender = Engine::CameraBlender::FindFor(camera)) {
    // The blender has to take in the switch now, since only then can the blend it starts be found
    // and cancelled below.
    blender->ManualUpdate();
    if (Engine::CameraBlend* blend = blender->ActiveBlend()) blend->Cancel();
  }
  camera.InvalidatePreviousState();
}

void CameraSystem::CutTo(const std::string& cameraName) {
  if (VirtualCameraBase* camera = GetCamera(cameraName)) CutTo(*camera);
}

void CameraSystem::StartTransition(const Events::CameraTransitionEvent& eventData) {
  // Any transition other than Blend is treated as a cut. An unknown name gives a warning and
  // leaves the view as it is either way.
  if (eventData.transition != Events::CameraTransitionEvent::Transition::Blend) {
    CutTo(eventData.camera);
  } else {
    BlendTo(GetCamera(eventData.camera));
  }
}

std::string CameraSystem::GetCurrentCameraName() const {
  const Engine::CameraBlender* blender = Engine::CameraBlender::First();
  const VirtualCameraBase* shown = blender ? blender->ActiveVirtualCamera() : nullptr;
  return shown ? shown->GetSceneObject().Name() : std::string();
}

void CameraSystem::Wake() {
  cameras.clear();
  for (const Engine::Transform* child : GetTransform().Children()) {
    // Children without a camera are skipped, so the list follows child order but not child
    // indices.
    if (auto* camera = child->GetSceneObject().GetComponent<VirtualCameraBase>())
      cameras.emplace_back(camera);
  }
  if (cameras.empty()) {
    // Nothing to cut to; the scene lacks its cameras, which is worth a word, not a crash.
    Engine::Log::Warning("CameraSystem " + GetSceneObject().Name() +
                         " has no virtual camera among its children");
    return;
  }
  CutTo(*cameras.front());
}

void CameraSystem::Reflect(Engine::ClassBuilder<CameraSystem>& c) {
  using Self = CameraSystem;
  // Both names are overloaded; the casts pick the versions that take a camera name.
  c.Method("BlendTo", static_cast<void (Self::*)(const std::string&)>(&Self::BlendTo))
      .Method("CutTo", static_cast<void (Self::*)(const std::string&)>(&Self::CutTo));
}

}  // namespace Tavik::Base
