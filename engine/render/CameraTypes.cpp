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
  RegisterEnum<CameraBlendStyle>("CameraBlendStyle",
                                 {{"Cut", static_cast<int64_t>(CameraBlendStyle::Cut)},
                                  {"Linear", static_cast<int64_t>(CameraBlendStyle::Linear)},
                                  {"EaseInOut", static_cast<int64_t>(CameraBlendStyle::EaseInOut)},
                                  {"EaseIn", static_cast<int64_t>(CameraBlendStyle::EaseIn)},
                                  {"EaseOut", static_cast<int64_t>(CameraBlendStyle::EaseOut)}});
  RegisterClass<LensSettings>("LensSettings");
  RegisterClass<CameraBlendDefinition>("CameraBlendDefinition");
  RegisterClass<VirtualCameraBase>("VirtualCameraBase");
  RegisterClass<VirtualCamera>("VirtualCamera");
  RegisterClass<FramingVirtualCamera>("FramingVirtualCamera");
  RegisterClass<CameraBlender>("CameraBlender");
  RegisterClass<ImpulseSource>("ImpulseSource");
  RegisterClass<ImpulseListener>("ImpulseListener");
}

}  // namespace Engine
