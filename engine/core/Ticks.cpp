#include "engine/core/Ticks.h"

#include <cmath>

namespace Engine {

Ticks ToTicks(double seconds) {
  const double ticks = seconds * kTicksPerSecond;
  if (!(ticks == ticks)) return 0;
  if (ticks >= static_cast<double>(kEndOfTime)) return kEndOfTime;
  if (ticks <= -static_cast<double>(kEndOfTime)) return -kEndOfTime;
  // Half away from zero, as llround does but without its library call (it runs every
  // frame): the same result for anything under 2^52 ticks (142 years) but a last-bit tie.
  return static_cast<Ticks>(ticks + (ticks < 0 ? -0.5 : 0.5));
}

int64_t CountReached(Ticks elapsed, double perSecond) {
  if (!(perSecond > 0) || elapsed <= 0) return 0;
  // More moments than a double counts exactly are more than anything can use.
  constexpr double kMost = 9007199254740992.0;  // 2^53
  const double estimate = std::floor(ToSeconds(elapsed) * perSecond);
  if (!(estimate < kMost)) return static_cast<int64_t>(kMost);
  // The product may land a hair off a whole number: the moments' own ticks decide.
  auto reached = [&](double k) { return Reached(elapsed, ToTicks(k / perSecond)); };
  int64_t count = static_cast<int64_t>(estimate);
  if (reached(static_cast<double>(count + 1))) return count + 1;
  if (count > 0 && !reached(static_cast<double>(count))) return count - 1;
  return count;
}

}  // namespace Engine
