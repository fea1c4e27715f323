#pragma once

#include "engine/math/MathTypes.h"

namespace Engine {

// An axis-aligned rectangle given by its lower corner (x, y) and its size. The maxima are
// x + width and y + height; a negative width or height is kept as it is (the maximum then
// lies below the minimum, and such a rectangle contains and overlaps nothing).
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  // The rectangle from (xmin, ymin) to (xmax, ymax).
  static Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax);

  float XMin() const { return x; }
  float YMin() const { return y; }
  float XMax() const { return x + width; }
  float YMax() const { return y + height; }
  Vector2 Size() const { return {width, height}; }
  Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }

  // Whether the point lies inside: the lower edges belong to the rectangle, the upper ones
  // do not, so rectangles that tile the plane never both contain a point.
  bool Contains(const Vector2& point) const;
  // Whether the two share some area; rectangles that only touch do not overlap.
  bool Overlaps(const Rect& other) const;

  bool operator==(const Rect&) const = default;
};

}  // namespace Engine
