#pragma once

#include "engine/math/MathTypes.h"

namespace Engine {

// An axis-aligned box given by its centre and its extents (half its size):
// min = center - extents, max = center + extents. Bounds{center, extents}.
struct Bounds {
  Vector3 center{0, 0, 0};
  Vector3 extents{0, 0, 0};

  Vector3 Size() const { return extents * 2.0f; }
  void SetSize(const Vector3& size) { extents = size * 0.5f; }
  Vector3 Min() const { return center - extents; }
  Vector3 Max() const { return center + extents; }
  // Makes the box span min..max.
  void SetMinMax(const Vector3& min, const Vector3& max);

  // Grows the box just enough to hold the point, respectively the other box.
  void Encapsulate(const Vector3& point);
  void Encapsulate(const Bounds& other);
  // Grows the size by amount on every axis (each side moves out by half of it).
  void Expand(float amount);
  void Expand(const Vector3& amount);

  // Whether the point lies inside or on the surface.
  bool Contains(const Vector3& point) const;
  // Whether the boxes share a point; boxes that touch intersect.
  bool Intersects(const Bounds& other) const;

  bool operator==(const Bounds&) const = default;
};

}  // namespace Engine
