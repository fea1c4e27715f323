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
  RegisterEnum<AnimatedProperty>(
      "AnimatedProperty",
      {{"LocalPosition", 0}, {"LocalRotation", 1}, {"LocalScale", 2}, {"Active", 3}});
  RegisterEnum<KeyInterpolation>("KeyInterpolation", {{"Linear", 0}, {"Smooth", 1}});
  RegisterClass<AnimationKey>("AnimationKey");
  RegisterClass<AnimationTrack>("AnimationTrack");
  RegisterClass<AnimationClip>("AnimationClip");
}

void RegisterControllers() {
  RegisterEnum<AnimatorParameterType>("AnimatorParameterType",
                                      {{"Trigger", 0}, {"Bool", 1}, {"Float", 2}});
  RegisterEnum<ConditionMode>("ConditionMode",
                              {{"True", 0}, {"False", 1}, {"Greater", 2}, {"Less", 3}});
  RegisterClass<AnimatorParameter>("AnimatorParameter");
  RegisterClass<AnimatorState>("AnimatorState");
  RegisterClass<AnimatorCondition>("AnimatorCondition");
  RegisterClass<AnimatorTransition>("AnimatorTransition");
  RegisterClass<AnimatorController>("AnimatorController");
  RegisterClass<AnimationController>("AnimationController");
  RegisterClass<TimelinePlayer>("TimelinePlayer");
}

void RegisterParticles() {
  RegisterEnum<ParticleShapeType>("ParticleShapeType", {{"Sphere", 0}, {"Cone", 1}, {"Box", 2}});
  RegisterClass<ParticleShape>("ParticleShape");
  RegisterClass<ParticleCollision>("ParticleCollision");
  RegisterClass<ParticleSystem>("ParticleSystem");
}

}  // namespace

void RegisterMotionAnimationTypes() {
  RegisterClips();
  RegisterControllers();
  RegisterParticles();
}

}  // namespace Engine
