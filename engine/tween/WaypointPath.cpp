/*
 * Measures a path once, then walks it by distance. Build copies the points and stores the running
 * length at each sample; Evaluate finds the wanted length in that table and turns it back into a
 * curve parameter, which PointAt interpolates for both of them.
 */
#include "engine/tween/WaypointPath.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void WaypointPath::Build(const std::vector<Vector3>& points, bool smooth) {
  points_.assign(points.begin(), points.end());  // keeps capacity across rebuilds
  smooth_ = smooth;
  samplesPerSpan_ = smooth ? kSamplesPerSpan : 1;
  lengths_.clear();
  if (points_.empty()) return;
  lengths_.push_back(0.0f);
  Vector3 previous = points_.front();
  // Three smooth points make 2 spans of 16 pieces, so 32 samples and 33 stored lengths.
  const int samples = static_cast<int>(points_.size() - 1) * samplesPerSpan_;
  for (int i = 1; i <= samples; ++i) {
    const Vector3 point = PointAt(static_cast<float>(i) / static_cast<float>(samplesPerSpan_));
    lengths_.push_back(lengths_.back() + glm::length(point - previous));
    previous = point;
  }
}

Vector3 WaypointPath::Evaluate(float fraction) const {
  if (points_.empty()) return Vector3(0, 0, 0);
  // The negated test also sends NaN to the start. A single point has length 0 and leaves here,
  // before the size minus 2 below could wrap.
  if (!(fraction > 0.0f) || Length() <= 0.0f) return points_.front();
  if (fraction >= 1.0f) return points_.back();
  const float target = fraction * Length();
  // The sample piece [i, i + 1] that holds the target length.
  const auto after = std::upper_bound(lengths_.begin(), lengths_.end(), target);
  // The search gives the first sample beyond the target, so the piece starts one earlier; the cap
  // keeps i + 1 inside the table.
  const size_t i = std::min(static_cast<size_t>(after - lengths_.begin()) - 1, lengths_.size() - 2);
  const float piece = lengths_[i + 1] - lengths_[i];
  const float within = piece > 0.0f ? (target - lengths_[i]) / piece : 0.0f;
  return PointAt((static_cast<float>(i) + within) / static_cast<float>(samplesPerSpan_));
}

Vector3 WaypointPath::PointAt(float u) const {
  const int last = static_cast<int>(points_.size()) - 1;
  if (last == 0) return points_.front();
  // The clamp puts the path's end on the last span with t = 1, so points_[span + 1] stays in
  // range.
  const int span = std::clamp(static_cast<int>(std::floor(u)), 0, last - 1);
  const float t = u - static_cast<float>(span);
  const Vector3& p1 = points_[span];
  const Vector3& p2 = points_[span + 1];
  if (!smooth_) return glm::mix(p1, p2, t);
  const Vector3& p0 = points_[std::max(span - 1, 0)];
  const Vector3& p3 = points_[std::min(span + 2, last)];
  const float t2 = t * t, t3 = t2 * t;
  return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                 (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

}  // namespace Engine
