#include "base/components/Follow.h"

#include <stdexcept>
#include <string>

#include "engine/content/ClassBuilder.h"

namespace Tavik::Base {

void Follow::SetCapacity(int32_t value) {
  if (value < 1 || value > kRingLength) {
    throw std::out_of_range("Follow::SetCapacity(): " + std::to_string(value) + " is not in 1.." +
                            std::to_string(kRingLength));
  }
  if (value == capacity) return;
  capacity = value;
  Reset();
}

void Follow::Reset() {
  // The ring's entries stay as they are: nothing reads them before they are written again.
  index = -1;
  filled = false;
}

void Follow::AddPosition(const Engine::Vector3& position) {
  const float step = index >= 0 ? glm::distance(ringPoints[index].Position, position) : 0.0f;
  const int32_t next = (index + 1) % capacity;
  if (next < index) filled = true;
  ringPoints[next] = FollowPoint(position, step + GetLength());
  index = next;
}

Engine::Vector3 Follow::GetPositionFromEnd(float distance) const {
  // With no path recorded there is nothing to stand on: the answer is the world's origin.
  if (index < 0) return Engine::Vector3(0.0f, 0.0f, 0.0f);

  float target = GetLength() - distance;  // a path length measured from the first point
  if (target < 0) target = 0;
  const int32_t oldest = filled ? (index + 1) % capacity : 0;

  // Walk back from the newest point to the first one at or before the target.
  int32_t cur = index;
  int32_t newer = index;
  while (newer != oldest && !(ringPoints[cur].DistanceFromStart <= target)) {
    newer = cur;
    cur = cur > 0 ? cur - 1 : capacity - 1;
  }
  if (cur == newer) return ringPoints[index].Position;

  const FollowPoint& from = ringPoints[cur];
  const FollowPoint& to = ringPoints[newer];
  const float span = to.DistanceFromStart - from.DistanceFromStart;
  // The walk passed the oldest point held (cur is then the newest, `to` the oldest): the
  // target lies before what is still held, so the answer is the oldest point.
  if (!(span > 0)) return to.Position;
  const float t = glm::clamp((target - from.DistanceFromStart) / span, 0.0f, 1.0f);
  return from.Position + (to.Position - from.Position) * t;
}

float Follow::GetLength() const {
  return index < 0 ? 0.0f : ringPoints[index].DistanceFromStart;
}

}  // namespace Tavik::Base
