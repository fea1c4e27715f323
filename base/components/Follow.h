#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/math/MathTypes.h"

namespace Tavik::Base {

// Records the path of something that moves, as a ring of its latest positions, and answers
// where that path was a given distance back from its newest point, so that something else
// can be placed that far behind along the same path. The owner feeds it positions (typically
// once per frame or step); nothing is recorded by itself. The ring is part of the component,
// so recording and asking allocate nothing. Main thread only.
class Follow : public Engine::Behaviour {
 public:
  using Super = Engine::Behaviour;
  // One recorded position with the path length travelled from the first point recorded
  // since the last reset up to it.
  struct FollowPoint {
    FollowPoint() = default;
    FollowPoint(const Engine::Vector3& pos, float distance)
        : Position(pos), DistanceFromStart(distance) {}

    Engine::Vector3 Position{0.0f, 0.0f, 0.0f};
    float DistanceFromStart = 0;
  };

  // The most points the ring can hold.
  static constexpr int32_t kRingLength = 1000;

  // How many of the latest points are kept, 1..kRingLength (kRingLength at first).
  int32_t Capacity() const { return capacity; }
  // std::out_of_range outside 1..kRingLength. A new capacity starts the path anew (as Reset),
  // since the points held were laid out for the old one.
  void SetCapacity(int32_t value);

  // Forgets the path; the next point starts it again at path length 0.
  void Reset();
  // Appends a point; the oldest one goes when the ring is full.
  void AddPosition(const Engine::Vector3& position);
  // The point `distance` back along the path from its newest point, on the straight line
  // between the two recorded points around it. Distances of 0 or less give the newest point;
  // longer ones than the points held reach give the oldest point held.
  Engine::Vector3 GetPositionFromEnd(float distance) const;

 private:
  // The whole path length recorded since the last reset; 0 while nothing is recorded.
  float GetLength() const;

  int32_t capacity = kRingLength;
  std::array<FollowPoint, kRingLength> ringPoints{};
  int32_t index = -1;   // of the newest point; -1 while nothing is recorded
  bool filled = false;  // the ring has wrapped: the oldest point is just after the newest
};

}  // namespace Tavik::Base
