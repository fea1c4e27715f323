/*
 * Grows and tests axis-aligned boxes. Both Encapsulate overloads rebuild centre and extents
 * through SetMinMax, while Expand changes the extents alone and so leaves the centre in place.
 */
#include "engine/math/Bounds.h"

namespace Engine {

void Bounds::SetMinMax(const Vector3& min, const Vector3& max) {
  extents = (max - min) * 0.5f;
  center = min + extents;
}

void Bounds::Encapsulate(const Vector3& point) {
  // A default box counts as the point at the origin, so encapsulating (2, 2, 2) gives 0..2 on each
  // axis: centre 1, extents 1.
  SetMinMax(glm::min(Min(), point), glm::max(Max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
  SetMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

void Bounds::Expand(float amount) {
  Expand(Vector3(amount, amount, amount));
}

void Bounds::Expand(const Vector3& amount) {
  extents += amount * 0.5f;
}

bool Bounds::Contains(const Vector3& point) const {
  const Vector3 min = Min(), max = Max();
  return glm::all(glm::greaterThanEqual(point, min)) && glm::all(glm::lessThanEqual(point, max));
}

bool Bounds::Intersects(const Bounds& other) const {
  return glm::all(glm::lessThanEqual(Min(), other.Max())) &&
         glm::all(glm::greaterThanEqual(Max(), other.Min()));
}

}  // namespace Engine
