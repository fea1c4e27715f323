#pragma once

#include <cstdint>
#include <vector>

namespace Engine {
template <class T>
class ClassBuilder;
}  // namespace Engine

// What the player did with each day of the list, kept beside the progress record under a key
// of its own, so that the progress record stays as older builds read it.
struct DaysRecord100 {
  static void Reflect(Engine::ClassBuilder<DaysRecord100>& c);

  // The most stars a day earns.
  static constexpr int32_t kMostStars = 3;

  // The best stars (0 to 3) won on each day of the list, the first day first; days never won
  // may be missing at the end.
  std::vector<int32_t> stars;
  // Whether the celebration after the last day has been shown.
  bool celebrated = false;
};
