#pragma once

#include <span>
#include <utility>

#include "base/extensions/RandomSelection.h"
#include "engine/core/SeededRandom.h"

namespace Tavik::Base {

// Anything a std::span can view: C arrays, std::array, std::span (and other contiguous
// containers).
template <class A>
concept ContiguousArray = requires(A& a) {
  std::span(a);
};

// Random picks and in-place shuffles of fixed-size arrays. Without a generator argument
// the engine's shared generator is used; see RandomSelection for exactly what is drawn.
class ArrayExtensions {
  template <class A>
  using Element = typename decltype(std::span(std::declval<A&>()))::value_type;

 public:
  // A value-initialised T and no draw for an empty array; otherwise a uniformly drawn
  // element (one draw).
  template <ContiguousArray A>
  static Element<A> GetRandom(A&& array) {
    return RandomSelection::Pick(std::span(array), RandomSelection::FromShared);
  }
  template <ContiguousArray A>
  static Element<A> GetRandom(A&& array, Engine::SeededRandom& random) {
    return RandomSelection::Pick(std::span(array), RandomSelection::From(random));
  }

  // result = GetRandom(array); whether the array has elements.
  template <ContiguousArray A>
  static bool TryGetRandom(A&& array, Element<A>& result) {
    result = GetRandom(array);
    return !std::span(array).empty();
  }
  template <ContiguousArray A>
  static bool TryGetRandom(A&& array, Engine::SeededRandom& random, Element<A>& result) {
    result = GetRandom(array, random);
    return !std::span(array).empty();
  }

  // Shuffles in place, drawing once per element.
  template <ContiguousArray A>
  static void Shuffle(A&& list) {
    auto view = std::span(list);
    RandomSelection::Shuffle(view, RandomSelection::FromShared);
  }
  template <ContiguousArray A>
  static void Shuffle(A&& list, Engine::SeededRandom& random) {
    auto view = std::span(list);
    RandomSelection::Shuffle(view, RandomSelection::From(random));
  }
};

}  // namespace Tavik::Base
