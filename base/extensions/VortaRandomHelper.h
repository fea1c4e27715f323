#pragma once

#include <cstdint>

#include "engine/math/MathTypes.h"

namespace Tavik::Base {

// Signs, booleans and ranges from the engine's shared generator. The number of draws of
// each operation is fixed (stated below), so seeded runs stay reproducible.
class VortaRandomHelper {
 public:
  // 1 when value - 0.5 >= 0, otherwise -1. One draw.
  static float Sign();
  static int32_t SignAsInt();
  // A value in min..max or in -max..-min: first a value decides the sign, then the float
  // range (min, max) gives the size. Two draws, in that order.
  static float SignedRange(float min, float max);
  // Whether value > 0.5 (strictly). One draw.
  static bool Bool();
  // Each coordinate from the float range between min's and max's, drawn x, then y, then z.
  static Engine::Vector3 Range(const Engine::Vector3& min, const Engine::Vector3& max);
};

}  // namespace Tavik::Base
