/*
 * Implements a float range that can be built from two ends or a list, then shifted, widened,
 * sampled, tested and printed. Offset and Expand modify the range itself, and the copy they return
 * is independent, so chaining a second call onto the result changes only that copy.
 */
#include "base/math/MinMax.h"

#include <limits>
#include <locale>
#include <sstream>

#include "engine/content/ClassBuilder.h"
#include "engine/core/Random.h"

namespace Tavik::Base {

MinMax::MinMax(float minimum, float maximum)
    : min(minimum < maximum ? minimum : maximum), max(minimum < maximum ? maximum : minimum) {}

// The ends start inside out so that the first ordinary value replaces both: 3 then 1 gives 3..3,
// then 1..3.
MinMax::MinMax(std::span<const float> values)
    : min(std::numeric_limits<float>::max()), max(std::numeric_limits<float>::lowest()) {
  // Written as comparisons that fail for not-a-number, so such values are passed over.
  for (float value : values) {
    min = value < min ? value : min;
    max = value > max ? value : max;
  }
}

MinMax MinMax::Offset(float amount) {
  min += amount;
  max += amount;
  return *this;
}

MinMax MinMax::Expand(float amount) {
  // Halving makes amount the growth of the whole width: 2..6 expanded by 2 becomes 1..7.
  const float half = amount * 0.5f;
  min -= half;
  max += half;
  return *this;
}

float MinMax::GetRandomValue() const {
  return Engine::Random::Range(min, max);
}

bool MinMax::Contains(float value) const {
  return min <= value && value <= max;
}

float MinMax::GetScaledValue(float part) const {
  // For the range 2..6, part 0.25 gives 3 and part 1.5 gives 8.
  return min + (max - min) * part;
}

float MinMax::Clamp(float value) const {
  if (value < min) return min;
  if (value > max) return max;
  return value;
}

std::string MinMax::ToString() const {
  std::ostringstream text;
  // The classic locale keeps the decimal separator a dot, whatever the program's global locale is.
  text.imbue(std::locale::classic());
  text << min << " - " << max;
  return text.str();
}

void MinMax::Reflect(Engine::ClassBuilder<MinMax>& c) {
  // These strings are the keys used in content, so renaming one would stop existing content from
  // matching.
  c.Field("min", &MinMax::min).Field("max", &MinMax::max);
}

}  // namespace Tavik::Base
