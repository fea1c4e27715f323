/*
 * Turns each step's list of overlapping pairs into enter and exit notifications by comparing it
 * with the step before. BeginStep empties the list, Add fills it in any order, and Deliver sorts
 * it, compares it and keeps it as the base for the next step.
 */
#include "engine/physics/TriggerPairs.h"

#include <algorithm>
#include <iterator>

namespace Engine {

void TriggerPairs::BeginStep() {
  current_.clear();
}

void TriggerPairs::Add(uint64_t id1, Collider& collider1, uint64_t id2, Collider& collider2) {
  current_.push_back(ColliderPair::Of(id1, collider1, id2, collider2));
}

void TriggerPairs::Deliver() {
  // Two triggers overlapping are found from both sides: keep one.
  std::sort(current_.begin(), current_.end(), ColliderPair::Before);
  // std::unique drops only neighbouring equals, so it relies on the sort above.
  current_.erase(std::unique(current_.begin(), current_.end(), ColliderPair::Same), current_.end());

  exits_.clear();
  entries_.clear();
  // With previous {A, B} and current {B, C}, exits get A, entries get C, and B stays silent. Both
  // lists must be sorted by Before; `previous_` is, having been `current_` in an earlier Deliver.
  std::set_difference(previous_.begin(), previous_.end(), current_.begin(), current_.end(),
                      std::back_inserter(exits_), ColliderPair::Before);
  std::set_difference(current_.begin(), current_.end(), previous_.begin(), previous_.end(),
                      std::back_inserter(entries_), ColliderPair::Before);
  // Swapped before any listener runs, so the new base is in place even if one throws.
  std::swap(previous_, current_);

  for (const ColliderPair& pair : exits_)
    Notify(pair, false);
  for (const ColliderPair& pair : entries_)
    Notify(pair, true);
}

void TriggerPairs::Notify(const ColliderPair& pair, bool entered) {
  listeners_.TellBoth(pair,
                      [entered](BehaviourRunner& runner, Behaviour& behaviour, Collider& other) {
                        if (entered) {
                          runner.DeliverTriggerEntered(behaviour, other);
                        } else {
                          runner.DeliverTriggerExited(behaviour, other);
                        }
                      });
}

}  // namespace Engine
