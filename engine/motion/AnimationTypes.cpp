/*
 * Registers the clip, controller and particle types that content can name.
 * RegisterMotionAnimationTypes runs one helper for each group, in that order, and within a group
 * the enums are registered before the classes. A new type has to be added to one of these helpers
 * to be registered here.
 */
#include "engine/motion/AnimationTypes.h"

#include "engine/content/ClassBuilder.h"
#include "engine/motion/AnimationClip.h"
#include "engine/motion/AnimationController.h"
#include "engine/motion/AnimatorController.h"
#include "engine/motion/ParticleSystem.h"
#include "engine/motion/TimelinePlayer.h"

namespace Engine {

namespace {

void RegisterClips() {
  RegisterEnum<AnimatedProperty>();
  RegisterEnum<KeyInterpolation>();
  RegisterClass<AnimationKey>();
  RegisterClass<AnimationTrack>();
  RegisterClass<AnimationClip>();
}

void RegisterControllers() {
  RegisterEnum<AnimatorParameterType>();
  RegisterEnum<ConditionMode>();
  RegisterClass<AnimatorParameter>();
  RegisterClass<AnimatorState>();
  RegisterClass<AnimatorCondition>();
  RegisterClass<AnimatorTransition>();
  RegisterClass<AnimatorController>();
  RegisterClass<AnimationController>();
  // Grouped with the controllers; the AnimationClip it plays has already been registered by
  // RegisterClips.
  RegisterClass<TimelinePlayer>();
}

void RegisterParticles() {
  RegisterEnum<ParticleShapeType>();
  RegisterClass<ParticleShape>();
  RegisterClass<ParticleCollision>();
  RegisterClass<ParticleSystem>();
}

}  // namespace

void RegisterMotionAnimationTypes() {
  RegisterClips();
  RegisterControllers();
  RegisterParticles();
}

}  // namespace Engine
