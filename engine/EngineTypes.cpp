/*
 * Calls each area's registration function in a fixed order, core types first. It keeps no guard of
 * its own, so calling it again runs them all again, and a function added here must bear being
 * repeated.
 */
#include "engine/EngineTypes.h"

#include "engine/animation/AnimationTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/camera/CameraTypes.h"
#include "engine/content/CoreTypes.h"
#include "engine/input/InputTypes.h"
#include "engine/particles/ParticleTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderModelTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/tween/TweenTypes.h"
#include "engine/ui/UiTypes.h"

namespace Engine {

void RegisterEngineTypes() {
  RegisterCoreTypes();
  RegisterRenderTypes();
  RegisterAnimationTypes();
  RegisterParticleTypes();
  RegisterTweenTypes();
  RegisterPhysicsTypes();
  RegisterCameraTypes();
  RegisterUiTypes();
  RegisterRenderModelTypes();
  RegisterInputTypes();
  RegisterAudioTypes();
}

}  // namespace Engine
