/*
 * Flattens 3D bounds onto a plane by dropping one axis. The rectangle's y therefore holds z in the
 * ground version and y in the upright one.
 */
#include "base/extensions/BoundsExtensions.h"

namespace Tavik::Base {

Engine::Rect BoundsExtensions::RectXZ(const Engine::Bounds& bounds) {
  const Engine::Vector3 min = bounds.Min(), max = bounds.Max();
  return Engine::Rect::MinMaxRect(min.x, min.z, max.x, max.z);
}

Engine::Rect BoundsExtensions::RectXY(const Engine::Bounds& bounds) {
  const Engine::Vector3 min = bounds.Min(), max = bounds.Max();
  return Engine::Rect::MinMaxRect(min.x, min.y, max.x, max.y);
}

}  // namespace Tavik::Base
