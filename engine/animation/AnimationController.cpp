/*
 * Plays the states of an AnimatorController asset on one object, taking at most one transition per
 * Advance. Enter binds a state's clip and shows its start; later calls to Advance add time, and
 * SampleState applies the pose and notes when the clip has run out. Transitions are looked up only
 * while pending_ is set, which entering a state, reaching its end or changing a parameter does.
 * Parameters of every type are floats in values_, indexed like the asset's own list.
 */
#include "engine/animation/AnimationController.h"

#include <algorithm>

#include "engine/content/ClassBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/animation/AnimationService.h"

namespace Engine {

namespace {

const char* KindName(AnimatorParameterType type) {
  switch (type) {
    case AnimatorParameterType::Trigger:
      return "trigger";
    case AnimatorParameterType::Bool:
      return "bool";
    case AnimatorParameterType::Float:
      return "float";
  }
  return "parameter";
}

}  // namespace

void AnimationController::Reflect(ClassBuilder<AnimationController>& c) {
  c.Field("controller", &AnimationController::controller);
}

void AnimationController::OnEnable() {
  GetSceneObject().GetWorld().Service<AnimationService>().Controllers().Add(*this);
  Start();
}

void AnimationController::OnDisable() {
  if (auto* service = GetSceneObject().GetWorld().FindService<AnimationService>()) {
    service->Controllers().Remove(*this);
  }
  // The binding is left alone: this may run inside its own sampling (an activity key).
  ResetParameters();
  playing_ = {};
  state_ = -1;
}

void AnimationController::Start() {
  AnimatorController* asset = controller.Get();
  playing_ = asset ? asset->Handle() : ObjectHandle{};
  state_ = -1;
  if (!asset) return;
  Prepare();
  Enter(asset->DefaultStateIndex());
}

// Goes by the asset's handle, so values set before Start survive it, while a different controller
// brings its own defaults.
void AnimationController::Prepare() {
  const AnimatorController* asset = controller.Get();
  if (asset && asset->Handle() == preparedFor_) return;
  preparedFor_ = asset ? asset->Handle() : ObjectHandle{};
  ResetParameters();
}

void AnimationController::ResetParameters() {
  values_.clear();
  if (const AnimatorController* asset = controller.Get()) {
    for (const AnimatorParameter& parameter : asset->parameters)
      values_.push_back(parameter.DefaultValue());
  }
}

void AnimationController::Enter(int32_t state) {
  const AnimatorController& asset = *controller;
  state_ = state;
  stateTime_ = 0;
  // Advance compares this, so a state entered during a frame stays at time 0 until a later one.
  enteredFrame_ = GetSceneObject().GetWorld().GetTime().frameCount;
  ended_ = false;
  holding_ = false;
  pending_ = true;  // the new state's own transitions may already hold
  if (state < 0) return;
  binding_.Bind(asset.states[state].clip.Get(), GetTransform());
  SampleState();
}

void AnimationController::Advance(Ticks delta) {
  AnimatorController* asset = controller.Get();
  if (!asset) return;
  // state_ indexes the states of the asset in playing_, so it must not be used on another.
  if (!(asset->Handle() == playing_)) return Start();  // the controller asset was replaced
  if (state_ < 0) return;
  if (pending_) {
    // Cleared first, as Enter and SampleState may set it again for the next call.
    pending_ = false;
    const AnimatorController::Move move = asset->FindMove(state_, ended_, values_);
    if (move.to >= 0) {
      // Only the move taken spends its trigger, and before Enter, whose sampling may reset the
      // values.
      if (move.trigger >= 0) values_[move.trigger] = 0;
      return Enter(move.to);
    }
  }
  if (holding_ || enteredFrame_ == GetSceneObject().GetWorld().GetTime().frameCount) return;
  const double speed = asset->states[state_].speed;
  // At speed 1 the ticks skip the conversion through seconds; at speed 2 a step of 0.02 s becomes
  // 0.04 s.
  const Ticks step = speed == 1 ? delta : ToTicks(ToSeconds(delta) * speed);
  // A clip played backwards stays at its start, as it would be shown anyway.
  stateTime_ = step < 0 ? std::max<Ticks>(0, stateTime_ + step) : Later(stateTime_, step);
  SampleState();
}

void AnimationController::SampleState() {
  AnimationClip* clip = binding_.Clip();
  const Ticks length = clip ? ToTicks(clip->Length()) : 0;
  // Tested before the time wraps, which would hide the end: a looping 2 s clip at 2.5 s sets
  // ended_, then shows 0.5 s. ended_ stays set until the next Enter, so later loops don't set
  // pending_ again.
  if (!ended_ && Reached(stateTime_, length)) {
    ended_ = true;
    pending_ = true;
    holding_ = !clip || !clip->loop || length <= 0;
  }
  if (clip && clip->loop && length > 0) stateTime_ %= length;
  // Drops any overshoot, so the pose held is exactly the clip's end.
  if (holding_) stateTime_ = length;
  // Last: sampling may run notifications that disable or restart this component.
  binding_.Sample(ToSeconds(stateTime_));
}

const std::string& AnimationController::CurrentStateName() const {
  static const std::string kNone;
  const AnimatorController* asset = controller.Get();
  // Also empty between a swap of the asset and the restart in Advance.
  if (!asset || state_ < 0 || !(asset->Handle() == playing_)) return kNone;
  return asset->states[state_].name;
}

// A parameter with the right name but another type counts as missing.
int32_t AnimationController::Lookup(const std::string& name, AnimatorParameterType type) const {
  const AnimatorController* asset = controller.Get();
  const int32_t index = asset ? asset->FindParameter(name) : -1;
  if (index >= 0 && asset->parameters[index].type == type) return index;
  const std::string where = "AnimationController on \"" + GetSceneObject().Name() + "\": ";
  const std::string wanted = std::string(KindName(type)) + " \"" + name + "\"";
  Log::Warning(asset ? where + "controller \"" + asset->Name() + "\" has no " + wanted
                     : where + "no controller, so no " + wanted);
  return -1;
}

float AnimationController::ValueOf(int32_t parameter) const {
  const AnimatorController& asset = *controller;
  // Before the first use the values are the controller's defaults.
  if (!(asset.Handle() == preparedFor_)) return asset.parameters[parameter].DefaultValue();
  return values_[parameter];
}

void AnimationController::SetValue(const std::string& name, AnimatorParameterType type,
                                   float value) {
  const int32_t index = Lookup(name, type);
  if (index < 0) return;
  // Must come before the indexing, as values_ may still be empty or belong to an earlier
  // controller.
  Prepare();
  if (values_[index] == value) return;
  values_[index] = value;
  pending_ = true;
}

// The value stays 1 until a transition spends it, ResetTrigger clears it or the parameters are
// reset.
void AnimationController::SetTrigger(const std::string& name) {
  SetValue(name, AnimatorParameterType::Trigger, 1);
}
void AnimationController::ResetTrigger(const std::string& name) {
  SetValue(name, AnimatorParameterType::Trigger, 0);
}
void AnimationController::SetBool(const std::string& name, bool value) {
  SetValue(name, AnimatorParameterType::Bool, value ? 1.0f : 0.0f);
}
void AnimationController::SetFloat(const std::string& name, float value) {
  SetValue(name, AnimatorParameterType::Float, value);
}

// A missing parameter reads as false, after Lookup's warning.
bool AnimationController::GetBool(const std::string& name) const {
  const int32_t index = Lookup(name, AnimatorParameterType::Bool);
  return index >= 0 && ValueOf(index) != 0;
}

float AnimationController::GetFloat(const std::string& name) const {
  const int32_t index = Lookup(name, AnimatorParameterType::Float);
  return index < 0 ? 0.0f : ValueOf(index);
}

}  // namespace Engine
