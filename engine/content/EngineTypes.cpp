/*
 * Registers the basic object model classes and enumerations directly, then calls the registration
 * function of each engine area: rendering, maths, motion, physics, cameras, UI, render models and
 * input. A class belonging to one of those areas is registered through that area's function, so
 * this list changes only for a new area or a basic type.
 */
#include "engine/content/EngineTypes.h"

#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/KeyCode.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Space.h"
#include "engine/input/InputTypes.h"
#include "engine/math/MathTypesRegistry.h"
#include "engine/motion/AnimationTypes.h"
#include "engine/motion/TweenTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/CameraTypes.h"
#include "engine/render/RenderModelTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiTypes.h"

namespace Engine {

void RegisterEngineTypes() {
  RegisterClass<SceneObject>();
  RegisterClass<Transform>();
  RegisterClass<Behaviour>();
  RegisterEnum<Space>();
  RegisterEnum<KeyCode>();
  RegisterRenderTypes();
  RegisterMathTypes();
  RegisterMotionAnimationTypes();
  RegisterMotionTweenTypes();
  RegisterPhysicsTypes();
  RegisterCameraTypes();
  RegisterUiTypes();
  RegisterRenderModelTypes();
  RegisterInputTypes();
}

}  // namespace Engine
