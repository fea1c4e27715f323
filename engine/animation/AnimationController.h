#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Ticks.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/ClipBinding.h"

namespace Engine {

template <class T>
class ClassBuilder;

// Plays an AnimatorController asset on its scene object: it enters the controller's
// default state when enabled, plays each state's clip on the hierarchy below it, and takes
// the transitions the parameters set through it allow, at most one per frame.
//
// Timing: a state shows its clip's start in the frame it is entered and advances by the
// scaled frame time times the state's speed from the next frame on. Transitions are checked
// in the animation phase of a frame after a parameter changed or the clip reached its end,
// so a trigger set during Update moves to the next state in the same frame, and an exit
// transition fires in the frame after the clip's last pose was shown. A finished clip that
// does not loop holds its last pose and costs nothing more.
//
// Parameters go back to their defaults when the component is disabled. A parameter name
// the controller lacks (or one of another kind) logs a warning and changes nothing.
class AnimationController : public Behaviour {
 public:
  using Super = Behaviour;
  Ref<AnimatorController> controller;

  // Sets a trigger; it stays set until a transition that needs it fires.
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;
  void SetFloat(const std::string& name, float value);
  float GetFloat(const std::string& name) const;

  // The name of the state being played; empty while the controller does not play.
  const std::string& CurrentStateName() const;

  static void Reflect(ClassBuilder<AnimationController>& c);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class AnimationService;

  // One frame of `delta` scaled time.
  void Advance(Ticks delta);
  void Start();
  void Enter(int32_t state);
  void SampleState();
  // Gives the parameters their defaults when the controller asset is new to this component.
  void Prepare();
  void ResetParameters();
  // The index of parameter `name` of kind `type`, or -1 after logging a warning.
  int32_t Lookup(const std::string& name, AnimatorParameterType type) const;
  float ValueOf(int32_t parameter) const;
  void SetValue(const std::string& name, AnimatorParameterType type, float value);

  std::vector<float> values_;  // one per parameter of the prepared controller
  ObjectHandle preparedFor_;   // the controller asset values_ belongs to
  ObjectHandle playing_;       // the controller asset the state machine runs, or empty
  int32_t state_ = -1;
  Ticks stateTime_ = 0;        // clip time since the state was entered (wrapped when looping)
  int64_t enteredFrame_ = -1;  // the state shows its start in this frame
  bool ended_ = false;         // the clip has played to its end at least once
  bool holding_ = false;       // a finished clip's last pose is shown: nothing left to sample
  bool pending_ = false;  // parameters or the clip's end changed since transitions were checked
  ClipBinding binding_;
};

}  // namespace Engine
