/*
 * Turns transitions written with names into links that use indices, and searches those links for
 * the move a state machine takes next. Check does the validation for two callers: CheckFields
 * passes the problems to the reader and drops the links, while OnEnable logs them and keeps the
 * links. FindMove works from the kept links, so edited transitions take effect only after OnEnable
 * runs again.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/content/ClassBuilder.h"
#include "engine/content/ReadContext.h"
#include "engine/core/Log.h"

namespace Engine {

void AnimatorController::Reflect(ClassBuilder<AnimatorController>& c) {
  c.Field("parameters", &AnimatorController::parameters)
      .Field("states", &AnimatorController::states)
      .Field("transitions", &AnimatorController::transitions)
      .Field("defaultState", &AnimatorController::defaultState);
}

void AnimatorController::CheckFields(ReadContext& context) const {
  std::vector<Link> resolved;
  Check(
      [&context](const std::string& path, const std::string& problem) {
        context.ErrorAt(path, problem);
      },
      resolved);
}

void AnimatorController::OnEnable() {
  // Check appends, so without this a second call would double every link.
  links_.clear();
  Check(
      [this](const std::string&, const std::string& problem) {
        Log::Error("AnimatorController \"" + Name() + "\": " + problem);
      },
      links_);
  const int32_t named = defaultState.empty() ? -1 : FindState(defaultState);
  // An unknown default name falls back to state 0 just as an empty one does; -1 is left for a
  // controller without states.
  defaultState_ = named >= 0 ? named : (states.empty() ? -1 : 0);
}

void AnimatorController::Check(const Reporter& report, std::vector<Link>& resolved) const {
  for (size_t i = 0; i < parameters.size(); ++i) {
    // FindParameter returns the first match, so a name that finds another index than its own is a
    // repeat: with a, b, a, index 2 finds 0 and is reported, while index 0 is not.
    if (FindParameter(parameters[i].name) != static_cast<int32_t>(i)) {
      report("/parameters/" + std::to_string(i) + "/name",
             "parameter \"" + parameters[i].name + "\" is declared twice");
    }
  }
  for (size_t i = 0; i < states.size(); ++i) {
    if (FindState(states[i].name) != static_cast<int32_t>(i)) {
      report("/states/" + std::to_string(i) + "/name",
             "state \"" + states[i].name + "\" is declared twice");
    }
  }
  if (!defaultState.empty() && FindState(defaultState) < 0) {
    report("/defaultState", "default state \"" + defaultState + "\" does not exist");
  }
  for (size_t i = 0; i < transitions.size(); ++i) {
    Link link;
    if (Resolve(i, link, report)) resolved.push_back(std::move(link));
  }
}

bool AnimatorController::Resolve(size_t index, Link& link, const Reporter& report) const {
  const AnimatorTransition& t = transitions[index];
  const std::string where = "/transitions/" + std::to_string(index);
  // The constant false lets a failed check report its problem and leave Resolve in one statement.
  const auto reject = [&](const std::string& field, const std::string& problem) {
    report(where + field, "transition " + std::to_string(index) + ": " + problem);
    return false;
  };
  link.from = t.fromAnyState ? -1 : FindState(t.from);
  link.to = FindState(t.to);
  link.exitTime = t.exitTime;
  link.trigger = -1;
  // In a link, -1 as from means any state, so a failed look-up must be rejected here or a misspelt
  // name would make the transition fire from everywhere.
  if (!t.fromAnyState && link.from < 0) return reject("/from", "no state \"" + t.from + "\"");
  if (link.to < 0) return reject("/to", "no state \"" + t.to + "\"");
  if (!t.trigger.empty()) {
    link.trigger = FindParameter(t.trigger);
    if (link.trigger < 0 || parameters[link.trigger].type != AnimatorParameterType::Trigger) {
      return reject("/trigger", "no trigger \"" + t.trigger + "\"");
    }
  }
  for (size_t c = 0; c < t.conditions.size(); ++c) {
    const AnimatorCondition& condition = t.conditions[c];
    const int32_t parameter = FindParameter(condition.parameter);
    if (parameter < 0 || parameters[parameter].type == AnimatorParameterType::Trigger) {
      return reject("/conditions/" + std::to_string(c) + "/parameter",
                    "no bool or float \"" + condition.parameter + "\"");
    }
    // The test is copied next to its parameter's index, so checking a link needs no look-up by
    // name.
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
  // Everything the link asks for is met by now. Only an any-state link back into the current state
  // is still held back, when it has no trigger; a state's own link to itself fires.
  return link.from >= 0 || link.to != state || link.trigger >= 0;
}

AnimatorController::Move AnimatorController::FindMove(int32_t state, bool clipEnded,
                                                      const std::vector<float>& values) const {
  // Links index straight into values, so a list that does not match the parameters, such as one
  // not filled yet, lets nothing fire.
  if (values.size() != parameters.size()) return {};
  // Two passes over the same list: an any-state link listed last still beats the state's own link
  // listed first.
  for (const bool anyState : {true, false}) {
    for (const Link& link : links_) {
      if ((link.from < 0) != anyState || (!anyState && link.from != state)) continue;
      // The trigger's index goes back with the move because values is read-only here; resetting
      // the trigger is left to the caller.
      if (Holds(link, state, clipEnded, values)) return Move{link.to, link.trigger};
    }
  }
  return {};
}

}  // namespace Engine
