/*
 * Registers the virtual camera, blending, lens and impulse types with the class registry in a
 * single call. Camera itself is not in the list.
 */
#include "engine/render/CameraTypes.h"

#include "engine/content/ClassBuilder.h"
#include "engine/render/CameraBlendDefinition.h"
#include "engine/render/CameraBlender.h"
#include "engine/render/FramingVirtualCamera.h"
#include "engine/render/ImpulseListener.h"
#include "engine/render/ImpulseSource.h"
#include "engine/render/LensSettings.h"
#include "engine/render/VirtualCamera.h"

namespace Engine {

void RegisterCameraTypes() {
  // An enum has its own registration call; the other types go through RegisterClass().
  RegisterEnum<CameraBlendStyle>();
  RegisterClass<LensSettings>();
  RegisterClass<CameraBlendDefinition>();
  RegisterClass<VirtualCameraBase>();
  RegisterClass<VirtualCamera>();
  RegisterClass<FramingVirtualCamera>();
  RegisterClass<CameraBlender>();
  RegisterClass<ImpulseSource>();
  RegisterClass<ImpulseListener>();
}

}  // namespace Engine
