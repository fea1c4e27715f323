/*
 * Registers the enum, setting structs and behaviours of the camera module in one call, so content
 * can refer to them.
 */
#include "engine/camera/CameraTypes.h"

#include "engine/content/ClassBuilder.h"
#include "engine/camera/CameraBlendDefinition.h"
#include "engine/camera/CameraBlender.h"
#include "engine/camera/FramingVirtualCamera.h"
#include "engine/camera/ImpulseListener.h"
#include "engine/camera/ImpulseSource.h"
#include "engine/camera/LensSettings.h"
#include "engine/camera/VirtualCamera.h"

namespace Engine {

void RegisterCameraTypes() {
  RegisterEnum<CameraBlendStyle>();
  RegisterClass<LensSettings>();
  RegisterClass<CameraBlendDefinition>();
  // The priority and lens fields are reflected by this base; VirtualCamera declares no Reflect of
  // its own.
  RegisterClass<VirtualCameraBase>();
  RegisterClass<VirtualCamera>();
  RegisterClass<FramingVirtualCamera>();
  RegisterClass<CameraBlender>();
  RegisterClass<ImpulseSource>();
  RegisterClass<ImpulseListener>();
}

}  // namespace Engine
