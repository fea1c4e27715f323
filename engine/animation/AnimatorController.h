#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/animation/AnimatorParameter.h"
#include "engine/animation/AnimatorState.h"
#include "engine/animation/AnimatorTransition.h"

namespace Engine {

template <class T>
class ClassBuilder;

// A state machine of clips, shared by every AnimationController that plays it: parameters,
// states and the transitions between them. Run-time values live on the components.
class AnimatorController : public Asset {
 public:
  using Super = Asset;
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
  std::string defaultState;  // empty: the first state

  // A transition that fires: the state it enters and the trigger it consumes (-1: none).
  struct Move {
    int32_t to = -1;
    int32_t trigger = -1;
  };

  // Resolves the names the transitions use; a transition naming an unknown state or
  // parameter is reported as an error and left out. The loader calls it; code that fills
  // a controller itself calls it once when done.
  void OnEnable() override;

  // The index of the parameter called `name`, or -1.
  int32_t FindParameter(const std::string& name) const;
  // The state a controller starts in, or -1 when there are no states.
  int32_t DefaultStateIndex() const { return defaultState_; }
  // What fires in `state` with these parameter values (one per parameter), when the
  // state's clip has or has not ended: the first transition that holds, those from any
  // state before the state's own, each kind in content order. An any-state transition back
  // into the current state counts only when it has a trigger, so a held bool cannot
  // restart a state every frame. `to` is -1 when nothing fires.
  Move FindMove(int32_t state, bool clipEnded, const std::vector<float>& values) const;

  static void Reflect(ClassBuilder<AnimatorController>& c);

 private:
  struct Condition {
    int32_t parameter;
    AnimatorCondition test;
  };
  struct Link {
    int32_t from;  // -1: any state
    int32_t to;
    int32_t trigger;
    bool exitTime;
    std::vector<Condition> conditions;
  };

  int32_t FindState(const std::string& name) const;
  // The resolved form of transitions[index], or false after reporting what is wrong.
  bool Resolve(size_t index, Link& link) const;
  bool Holds(const Link& link, int32_t state, bool clipEnded,
             const std::vector<float>& values) const;
  void Report(const std::string& problem) const;
  bool Reject(const std::string& problem) const;  // reports; false

  std::vector<Link> links_;
  int32_t defaultState_ = -1;
};

}  // namespace Engine
