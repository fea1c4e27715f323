#pragma once

#include <span>
#include <string>

namespace Engine {
template <class T>
class ClassBuilder;
}  // namespace Engine

namespace Tavik::Base {

// A float range, set in content as {"min": 0.2, "max": 0.8}. The two-value constructor
// puts the ends in order; nothing else re-orders them, so Expand with a negative amount
// (or the list constructor on an empty list) can leave min > max.
struct MinMax {
  MinMax() = default;
  // The ends may come in either order.
  MinMax(float minimum, float maximum);
  // The smallest and largest of the values; not-a-number values are skipped. An empty
  // list gives min = the largest finite float and max = the lowest, which contain nothing.
  explicit MinMax(std::span<const float> values);

  // Moves both ends by amount; changes this range and returns a copy of it.
  MinMax Offset(float amount);
  // Moves each end out by half of amount; changes this range and returns a copy of it.
  MinMax Expand(float amount);
  // Uniform in min..max, both ends included, from the shared random generator.
  float GetRandomValue() const;
  // Both ends included; false for not-a-number.
  bool Contains(float value) const;
  // min + (max - min) * part; parts outside 0..1 extrapolate.
  float GetScaledValue(float part) const;
  // The value moved into the range; not-a-number is returned unchanged.
  float Clamp(float value) const;
  // "min - max", each end with six significant digits ("0.2 - 0.8").
  std::string ToString() const;

  static void Reflect(Engine::ClassBuilder<MinMax>& c);

  bool operator==(const MinMax&) const = default;

  float min = 0.0f;
  float max = 0.0f;
};

}  // namespace Tavik::Base
