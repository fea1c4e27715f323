#pragma once

#include <type_traits>
#include <vector>

#include "base/extensions/RandomSelection.h"
#include "engine/core/SeededRandom.h"

namespace Tavik::Base {

// Random picks and in-place shuffles of growable lists. Without a generator argument the
// engine's shared generator is used; see RandomSelection for exactly what is drawn.
class ListExtensions {
 public:
  // A value-initialised T and no draw for an empty list; otherwise a uniformly drawn
  // element (one draw).
  template <class T>
  static T GetRandom(const std::vector<T>& list) {
    return RandomSelection::Pick(list, RandomSelection::FromShared);
  }
  template <class T>
  static T GetRandom(const std::vector<T>& list, Engine::SeededRandom& random) {
    return RandomSelection::Pick(list, RandomSelection::From(random));
  }

  // result = GetRandom(list); whether the list had elements.
  template <class T>
  static bool TryGetRandom(const std::vector<T>& list, std::type_identity_t<T>& result) {
    const bool any = !list.empty();
    result = GetRandom(list);
    return any;
  }
  template <class T>
  static bool TryGetRandom(const std::vector<T>& list, Engine::SeededRandom& random,
                           std::type_identity_t<T>& result) {
    const bool any = !list.empty();
    result = GetRandom(list, random);
    return any;
  }

  // Shuffles in place, drawing once per element.
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    RandomSelection::Shuffle(list, RandomSelection::FromShared);
  }
  template <class T>
  static void Shuffle(std::vector<T>& list, Engine::SeededRandom& random) {
    RandomSelection::Shuffle(list, RandomSelection::From(random));
  }
};

}  // namespace Tavik::Base
