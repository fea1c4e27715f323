#include "engine/animation/AnimatorController.h"

#include "engine/content/ClassBuilder.h"
#include "engine/core/Log.h"

namespace Engine {

void AnimatorController::Reflect(ClassBuilder<AnimatorController>& c) {
  c.Field("parameters", &AnimatorController::parameters)
      .Field("states", &AnimatorController::states)
      .Field("transitions", &AnimatorController::transitions)
      .Field("defaultState", &AnimatorController::defaultState);
}

void AnimatorController::Report(const std::string& problem) const {
  Log::Error("AnimatorController \"" + Name() + "\": " + problem);
}

bool AnimatorController::Reject(const std::string& problem) const {
  Report(problem);
  return false;
}

void AnimatorController::OnEnable() {
  for (size_t i = 0; i < parameters.size(); ++i) {
    if (FindParameter(parameters[i].name) != static_cast<int32_t>(i)) {
      Report("parameter \"" + parameters[i].name + "\" is declared twice; the first is used");
    }
  }
  for (size_t i = 0; i < states.size(); ++i) {
    if (FindState(states[i].name) != static_cast<int32_t>(i)) {
      Report("state \"" + states[i].name + "\" is declared twice; the first is used");
    }
  }
  defaultState_ = states.empty() ? -1 : 0;
  if (!defaultState.empty()) {
    const int32_t named = FindState(defaultState);
    if (named < 0)
      Report("default state \"" + defaultState + "\" does not exist; the first state is used");
    if (named >= 0) defaultState_ = named;
  }
  links_.clear();
  for (size_t i = 0; i < transitions.size(); ++i) {
    Link link;
    if (Resolve(i, link)) links_.push_back(std::move(link));
  }
}

bool AnimatorController::Resolve(size_t index, Link& link) const {
  const AnimatorTransition& t = transitions[index];
  const std::string where = "transition " + std::to_string(index) + ": ";
  link.from = t.fromAnyState ? -1 : FindState(t.from);
  link.to = FindState(t.to);
  link.exitTime = t.exitTime;
  link.trigger = -1;
  if (!t.fromAnyState && link.from < 0) return Reject(where + "no state \"" + t.from + "\"");
  if (link.to < 0) return Reject(where + "no state \"" + t.to + "\"");
  if (!t.trigger.empty()) {
    link.trigger = FindParameter(t.trigger);
    if (link.trigger < 0 || parameters[link.trigger].type != AnimatorParameterType::Trigger) {
      return Reject(where + "no trigger \"" + t.trigger + "\"");
    }
  }
  for (const AnimatorCondition& condition : t.conditions) {
    const int32_t parameter = FindParameter(condition.parameter);
    if (parameter < 0 || parameters[parameter].type == AnimatorParameterType::Trigger) {
      return Reject(where + "no bool or float \"" + condition.parameter + "\"");
    }
    link.conditions.push_back(Condition{parameter, condition});
  }
  return true;
}

int32_t AnimatorController::FindParameter(const std::string& name) const {
  for (size_t i = 0; i < parameters.size(); ++i) {
    if (parameters[i].name == name) return static_cast<int32_t>(i);
  }
  return -1;
}

int32_t AnimatorController::FindState(const std::string& name) const {
  for (size_t i = 0; i < states.size(); ++i) {
    if (states[i].name == name) return static_cast<int32_t>(i);
  }
  return -1;
}

bool AnimatorController::Holds(const Link& link, int32_t state, bool clipEnded,
                               const std::vector<float>& values) const {
  if (link.exitTime && !clipEnded) return false;
  if (link.trigger >= 0 && values[link.trigger] == 0) return false;
  for (const Condition& condition : link.conditions) {
    if (!condition.test.Holds(values[condition.parameter])) return false;
  }
  return link.from >= 0 || link.to != state || link.trigger >= 0;
}

AnimatorController::Move AnimatorController::FindMove(int32_t state, bool clipEnded,
                                                      const std::vector<float>& values) const {
  if (values.size() != parameters.size()) return {};
  for (const bool anyState : {true, false}) {
    for (const Link& link : links_) {
      if ((link.from < 0) != anyState || (!anyState && link.from != state)) continue;
      if (Holds(link, state, clipEnded, values)) return Move{link.to, link.trigger};
    }
  }
  return {};
}

}  // namespace Engine
