/*
 * Plans a way round a rectangle as either one point or three: the constructor tests the straight
 * line with Crosses and adds a detour only when that hits, and the lengths are measured over the
 * stored points.
 */
#include "game/autoplay/CarryPath.h"

#include <algorithm>

CarryPath::CarryPath(const Engine::Vector2& from, const Engine::Vector2& to,
                     const Engine::Rect& obstacle)
    : from_(from) {
  if (!Crosses(from, to, obstacle)) {
    points_[0] = to;
    count_ = 1;
    return;
  }
  const float middle = obstacle.x + obstacle.width * 0.5f;
  const float side = from.x < middle ? obstacle.XMin() : obstacle.XMax();
  points_ = {Engine::Vector2{side, from.y}, Engine::Vector2{side, to.y}, to};
  count_ = 3;
}

float CarryPath::LegLength(int index) const {
  // The start is not among the points, so leg 0 is measured from from_.
  const Engine::Vector2& start = index == 0 ? from_ : Point(index - 1);
  return glm::length(Point(index) - start);
}

float CarryPath::Length() const {
  float length = 0;
  for (int i = 0; i < count_; ++i)
    length += LegLength(i);
  return length;
}

// Clips the segment to the rectangle one axis after the other (Liang-Barsky): it crosses
// when some part of it is left.
bool CarryPath::Crosses(const Engine::Vector2& a, const Engine::Vector2& b,
                        const Engine::Rect& rect) {
  float enter = 0, leave = 1;
  const auto clip = [&](float start, float delta, float low, float high) {
    // Without movement on this axis the segment is within the bounds all along or not at all, and
    // there is nothing to divide by.
    if (delta == 0) return start >= low && start <= high;
    // Going from 0 to 10 against bounds 4 and 6 gives 0.4 and 0.6; the other axis can only narrow
    // that range.
    float t0 = (low - start) / delta, t1 = (high - start) / delta;
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    leave = std::min(leave, t1);
    return enter <= leave;
  };
  return clip(a.x, b.x - a.x, rect.XMin(), rect.XMax()) &&
         clip(a.y, b.y - a.y, rect.YMin(), rect.YMax());
}
