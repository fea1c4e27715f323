/*
 * Registers the enums and classes of the animation module with the content system in two groups,
 * clips first, then state machines and players. Within a group the enums come first, and a class
 * follows the classes its own fields hold.
 */
#include "engine/animation/AnimationTypes.h"

#include "engine/content/ClassBuilder.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationController.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/TimelinePlayer.h"

namespace Engine {

namespace {

void RegisterClips() {
  RegisterEnum<AnimatedProperty>();
  RegisterEnum<KeyInterpolation>();
  RegisterClass<AnimationKey>();
  RegisterClass<AnimationTrack>();
  RegisterClass<AnimationClip>();
}

// AnimatorState refers to a clip, which RegisterClips has registered by the time this runs.
void RegisterControllers() {
  RegisterEnum<AnimatorParameterType>();
  RegisterEnum<ConditionMode>();
  RegisterClass<AnimatorParameter>();
  RegisterClass<AnimatorState>();
  RegisterClass<AnimatorCondition>();
  RegisterClass<AnimatorTransition>();
  RegisterClass<AnimatorController>();
  RegisterClass<AnimationController>();
  RegisterClass<TimelinePlayer>();
}

}  // namespace

void RegisterAnimationTypes() {
  RegisterClips();
  RegisterControllers();
}

}  // namespace Engine
