/*
 * Reverses a gradient by mirroring its colour and alpha key lists separately, through one
 * template.
 */
#include "base/extensions/GradientExtensions.h"

#include <vector>

namespace Tavik::Base {

namespace {

template <class Key>
std::vector<Key> Mirrored(const std::vector<Key>& keys) {
  std::vector<Key> mirrored(keys.rbegin(), keys.rend());
  // Keys at 0, 0.25 and 1 arrive here as 1, 0.25, 0 and leave as 0, 0.75, 1, so ascending times
  // stay ascending.
  for (Key& key : mirrored)
    key.time = 1.0f - key.time;
  return mirrored;
}

}  // namespace

Engine::Gradient GradientExtensions::Reverse(const Engine::Gradient& gradient) {
  Engine::Gradient reversed;
  reversed.SetKeys(Mirrored(gradient.ColorKeys()), Mirrored(gradient.AlphaKeys()));
  return reversed;
}

}  // namespace Tavik::Base
