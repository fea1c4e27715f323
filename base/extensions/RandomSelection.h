#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

#include "engine/core/SeededRandom.h"

namespace Tavik::Base {

// The random pick and the shuffle shared by ArrayExtensions and ListExtensions, over any
// container with size() and operator[]. Indices come from draw(min, max), which returns a
// uniform integer with min <= i < max and consumes exactly one number of its generator for
// each call; nothing else is drawn.
class RandomSelection {
 public:
  // A value-initialised element (nullptr, 0, "") for an empty container, with no draw;
  // otherwise the element at draw(0, size).
  template <class Container, class Draw>
  static typename Container::value_type Pick(const Container& items, Draw&& draw) {
    if (Count(items) < 1) return typename Container::value_type{};
    return items[static_cast<std::size_t>(draw(0, Count(items)))];
  }

  // Fisher-Yates from the front: position i swaps with j = draw(i, n), for every i up to
  // and including the last one, so n elements take exactly n draws, with the ranges
  // (0, n), (1, n), ..., (n - 1, n) in that order.
  template <class Container, class Draw>
  static void Shuffle(Container& items, Draw&& draw) {
    for (int32_t i = 0; i < Count(items); ++i) {
      const int32_t j = draw(i, Count(items));
      if (j == i) continue;
      using std::swap;
      swap(items[static_cast<std::size_t>(i)], items[static_cast<std::size_t>(j)]);
    }
  }

  // Draw functions: the engine's shared generator, and a generator the caller supplies
  // (kept by reference, so it must outlive the returned function).
  static int32_t FromShared(int32_t min, int32_t max);
  static auto From(Engine::SeededRandom& random) {
    return [&random](int32_t min, int32_t max) { return random.Next(min, max); };
  }

 private:
  template <class Container>
  static int32_t Count(const Container& items) {
    return static_cast<int32_t>(items.size());
  }
};

}  // namespace Tavik::Base
