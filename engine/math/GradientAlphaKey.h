#pragma once

namespace Engine {

template <class T>
class ClassBuilder;

// An alpha of a Gradient at a time in 0..1.
struct GradientAlphaKey {
  GradientAlphaKey() = default;
  GradientAlphaKey(float alpha, float time) : alpha(alpha), time(time) {}

  static void Reflect(ClassBuilder<GradientAlphaKey>& c);

  bool operator==(const GradientAlphaKey&) const = default;

  float alpha = 1.0f;
  float time = 0.0f;
};

}  // namespace Engine
