#pragma once

#include "engine/math/Color.h"

namespace Engine {

template <class T>
class ClassBuilder;

// A colour of a Gradient at a time in 0..1. Only r, g and b count: a gradient takes its
// alpha from its alpha keys.
struct GradientColorKey {
  GradientColorKey() = default;
  GradientColorKey(const Color& color, float time) : color(color), time(time) {}

  static void Reflect(ClassBuilder<GradientColorKey>& c);

  bool operator==(const GradientColorKey&) const = default;

  Color color;
  float time = 0.0f;
};

}  // namespace Engine
