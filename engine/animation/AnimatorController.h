#pragma once

#include <cstdint>
#include <functional>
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

  // Names declared twice, an unknown default state and transitions naming an unknown state
  // or parameter are content problems.
  void CheckFields(ReadContext& context) const override;
  // Resolves the names the transitions use. The loader calls it on content without
  // problems; code that fills a controller itself calls it once when done, and then a
  // transition naming an unknown state or parameter is logged as an error and left out.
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
  // Told each problem with the JSON path of the field it is in.
  using Reporter = std::function<void(const std::string& path, const std::string& problem)>;

  // Reports what is wrong, and appends the transitions that resolve to `resolved`.
  void Check(const Reporter& report, std::vector<Link>& resolved) const;
  // The resolved form of transitions[index], or false after reporting what is wrong.
  bool Resolve(size_t index, Link& link, const Reporter& report) const;
  bool Holds(const Link& link, int32_t state, bool clipEnded,
             const std::vector<float>& values) const;

  std::vector<Link> links_;
  int32_t defaultState_ = -1;
};

}  // namespace Engine
