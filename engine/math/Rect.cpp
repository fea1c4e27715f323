/*
 * Builds rectangles from corners and tests them with half-open edges: Rect{0, 0, 2, 2} contains
 * (0, 0) but not (2, 0).
 */
#include "engine/math/Rect.h"

namespace Engine {

Rect Rect::MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
  return Rect{xmin, ymin, xmax - xmin, ymax - ymin};
}

bool Rect::Contains(const Vector2& point) const {
  return point.x >= XMin() && point.x < XMax() && point.y >= YMin() && point.y < YMax();
}

bool Rect::Overlaps(const Rect& other) const {
  return other.XMax() > XMin() && other.XMin() < XMax() && other.YMax() > YMin() &&
         other.YMin() < YMax();
}

}  // namespace Engine
