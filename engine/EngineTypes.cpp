#include "engine/EngineTypes.h"

#include "engine/content/CoreTypes.h"
#include "engine/input/InputTypes.h"
#include "engine/motion/AnimationTypes.h"
#include "engine/motion/TweenTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/CameraTypes.h"
#include "engine/render/RenderModelTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiTypes.h"

namespace Engine {

void RegisterEngineTypes() {
  RegisterCoreTypes();
  RegisterRenderTypes();
  RegisterMotionAnimationTypes();
  RegisterMotionTweenTypes();
  RegisterPhysicsTypes();
  RegisterCameraTypes();
  RegisterUiTypes();
  RegisterRenderModelTypes();
  RegisterInputTypes();
}

}  // namespace Engine
