/*
 * Simplifies polylines by flagging the points to keep. The index overload does the work: it splits
 * each span at its farthest point until no inner point exceeds the tolerance, then reads the flags
 * in order. The point overload calls it and copies the points at those indexes.
 */
#include "engine/math/LineUtility.h"

#include <utility>

namespace Engine {

namespace {

// Distance from p to the segment a..b (to a itself when a and b coincide).
float DistanceToSegment(const Vector2& p, const Vector2& a, const Vector2& b) {
  const Vector2 ab = b - a;
  const float lengthSquared = glm::dot(ab, ab);
  // Avoids a division by zero below. A closed line, whose first and last points coincide, comes
  // through here on its first span.
  if (lengthSquared == 0.0f) return glm::length(p - a);
  // The clamp keeps the nearest point on the segment: for a = (0, 0), b = (4, 0) and p = (6, 0),
  // along is 24 / 16 = 1.5, cut to 1, and the distance is 2.
  const float along = glm::clamp(glm::dot(p - a, ab) / lengthSquared, 0.0f, 1.0f);
  return glm::length(p - (a + along * ab));
}

}  // namespace

void LineUtility::Simplify(const std::vector<Vector2>& points, float tolerance,
                           std::vector<int>& indicesToKeep) {
  indicesToKeep.clear();
  const int count = static_cast<int>(points.size());
  if (count == 0) return;
  std::vector<bool> keep(points.size(), false);
  keep.front() = true;
  keep.back() = true;
  // Spans still to split, worked through with a stack so long lines cannot overflow the
  // call stack.
  std::vector<std::pair<int, int>> spans;
  if (count > 2) spans.emplace_back(0, count - 1);
  while (!spans.empty()) {
    const auto [first, last] = spans.back();
    spans.pop_back();
    int farthest = -1;
    // Starting at the tolerance lets one strict comparison do both jobs: a point exactly at the
    // tolerance is not kept, and among equally far points the first wins.
    float farthestDistance = tolerance;
    for (int i = first + 1; i < last; ++i) {
      const float distance =
          DistanceToSegment(points[static_cast<size_t>(i)], points[static_cast<size_t>(first)],
                            points[static_cast<size_t>(last)]);
      if (distance > farthestDistance) {
        farthest = i;
        farthestDistance = distance;
      }
    }
    if (farthest < 0) continue;
    keep[static_cast<size_t>(farthest)] = true;
    if (farthest - first > 1) spans.emplace_back(first, farthest);
    if (last - farthest > 1) spans.emplace_back(farthest, last);
  }
  for (int i = 0; i < count; ++i) {
    if (keep[static_cast<size_t>(i)]) indicesToKeep.push_back(i);
  }
}

void LineUtility::Simplify(const std::vector<Vector2>& points, float tolerance,
                           std::vector<Vector2>& out) {
  std::vector<int> indices;
  Simplify(points, tolerance, indices);
  // Collected apart from out, which may be the same vector as points and is still being read in
  // the loop.
  std::vector<Vector2> kept;
  kept.reserve(indices.size());
  for (int i : indices)
    kept.push_back(points[static_cast<size_t>(i)]);
  out = std::move(kept);
}

}  // namespace Engine
