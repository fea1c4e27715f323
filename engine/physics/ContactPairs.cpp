/*
 * Turns one step's contact points into pairs in touch and announces the new ones. Add piles up raw
 * points between BeginStep and Deliver; Deliver cuts them to one per pair, drops unpushed
 * newcomers, carries over recent pairs and subtracts the previous step's set. Both sets must be
 * sorted by Before when they are searched or subtracted.
 */
#include "engine/physics/ContactPairs.h"

#include <algorithm>
#include <iterator>

#include "engine/physics/Contact.h"

namespace Engine {

bool ContactPairs::Before(const Touch& x, const Touch& y) {
  return ColliderPair::Before(x.pair, y.pair);
}

void ContactPairs::BeginStep() {
  current_.clear();
}

void ContactPairs::Add(uint64_t id1, Collider& collider1, uint64_t id2, Collider& collider2,
                       bool pushed, float speed, float minSpeed) {
  current_.push_back(
      Touch{ColliderPair::Of(id1, collider1, id2, collider2), pushed, speed, minSpeed, 0});
}

void ContactPairs::KeepOnePerPair() {
  // Puts the point to keep first within its pair, as unique keeps the first: of unpushed 5, pushed
  // 1 and pushed 3, pushed 3 stays.
  std::sort(current_.begin(), current_.end(), [](const Touch& x, const Touch& y) {
    if (!ColliderPair::Same(x.pair, y.pair)) return Before(x, y);
    if (x.pushed != y.pushed) return x.pushed;
    return x.speed > y.speed;
  });
  current_.erase(std::unique(current_.begin(), current_.end(),
                             [](const Touch& x, const Touch& y) {
                               return ColliderPair::Same(x.pair, y.pair);
                             }),
                 current_.end());
}

bool ContactPairs::WasInTouch(const Touch& touch) const {
  return std::binary_search(previous_.begin(), previous_.end(), touch, Before);
}

void ContactPairs::CarryOver() {
  const size_t found = current_.size();
  for (const Touch& touch : previous_) {
    // Only the first `found` entries are sorted while pairs are being appended. A pair whose last
    // point was in step 10 is carried through 11 and 12 and dropped in 13.
    if (touch.stepsWithoutPoints >= kStepsWithoutPoints ||
        std::binary_search(current_.begin(), current_.begin() + static_cast<ptrdiff_t>(found),
                           touch, Before)) {
      continue;
    }
    current_.push_back(touch);
    ++current_.back().stepsWithoutPoints;
  }
  std::sort(current_.begin(), current_.end(), Before);
}

void ContactPairs::Deliver() {
  KeepOnePerPair();
  // Close without a push: in touch only if it was already.
  std::erase_if(current_,
                [this](const Touch& touch) { return !touch.pushed && !WasInTouch(touch); });
  CarryOver();

  entries_.clear();
  std::set_difference(current_.begin(), current_.end(), previous_.begin(), previous_.end(),
                      std::back_inserter(entries_), Before);
  std::swap(previous_, current_);

  for (const Touch& touch : entries_) {
    // The negated test also keeps a NaN speed silent.
    if (!(touch.speed >= touch.minSpeed)) continue;
    listeners_.TellBoth(touch.pair,
                        [&touch](BehaviourRunner& runner, Behaviour& behaviour, Collider& other) {
                          runner.DeliverContactEntered(behaviour, Contact{other, touch.speed});
                        });
  }
}

}  // namespace Engine
