#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/ColliderListeners.h"
#include "engine/physics/ColliderPair.h"

namespace Engine {

class Collider;

// The solid contacts of one physics world. After every fixed step the world lists the points
// where pairs of solid colliders are close, and whether the solver pushed them apart there:
// a pair comes into touch when it is pushed, and stays in touch while it keeps points, pushed
// or not (two bodies resting against each other without weight between them are not pushed
// in every step; a pair has no points once it is a little apart), and through a step or two
// without points (Bullet drops the point of a ball settling on a box now and then for a step,
// and the ball drops back). Deliver then tells both sides' behaviours (OnContactEntered) about each
// pair that was not in touch the step before, in the order of the colliders' registration numbers,
// when its speed reaches the pair's minimum. A pair that stays in touch (resting, sliding, asleep)
// is told once; one that parts and meets again is told again. A pair met below its minimum still
// counts as in touch, so it says nothing until it parts.
class ContactPairs {
 public:
  // Call once per step before the Add calls. `id`s are the colliders' registration numbers.
  void BeginStep();
  // One point of a pair, `pushed` when the solver pushed there, with the speed the two came
  // together at; a pair pushed at several keeps the fastest.
  void Add(uint64_t id1, Collider& collider1, uint64_t id2, Collider& collider2, bool pushed,
           float speed, float minSpeed);
  // Runs the notifications (game code, which may change anything in the world).
  void Deliver();

 private:
  struct Touch {
    ColliderPair pair;
    bool pushed;
    float speed;
    float minSpeed;
    int stepsWithoutPoints;
  };
  static constexpr int kStepsWithoutPoints = 2;
  static bool Before(const Touch& x, const Touch& y);
  // Each pair once: pushed if any of its points was, with the fastest of those.
  void KeepOnePerPair();
  bool WasInTouch(const Touch& touch) const;
  // Pairs in touch the step before that have no point now stay a while.
  void CarryOver();

  std::vector<Touch> previous_;
  std::vector<Touch> current_;
  std::vector<Touch> entries_;
  ColliderListeners listeners_;
};

}  // namespace Engine
