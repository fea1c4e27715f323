#pragma once

#include <vector>

#include "engine/math/MathTypes.h"

namespace Engine {

// A path through a list of points, walked by the fraction of its length, so that a steady
// fraction is a steady speed: straight between the points, or a smooth Catmull-Rom curve
// through them (its ends held by repeating the end points). Building allocates; evaluating
// does not.
class WaypointPath {
 public:
  void Build(const std::vector<Vector3>& points, bool smooth);

  // The point `fraction` of the length along; fractions outside 0..1 stay at the ends.
  // The origin for a path without points.
  Vector3 Evaluate(float fraction) const;
  float Length() const { return lengths_.empty() ? 0.0f : lengths_.back(); }

 private:
  // Smooth paths are measured in this many pieces per span between two points.
  static constexpr int kSamplesPerSpan = 16;

  // The point at curve parameter u: span floor(u), u's fraction within it.
  Vector3 PointAt(float u) const;

  std::vector<Vector3> points_;
  std::vector<float> lengths_;  // path length up to each sample, from 0
  int samplesPerSpan_ = 1;
  bool smooth_ = false;
};

}  // namespace Engine
