#pragma once

#include <vector>

#include "engine/math/AnimationCurve.h"

// Numeric analysis of curves: slopes, a derivative curve, integrals and the span of the
// keys. Operations that read keys throw std::out_of_range (a std::logic_error) on a curve
// without keys. Nothing is cached between calls.
class AnimationCurveExtensions {
 public:
  AnimationCurveExtensions() = delete;

  // The slope at x, with the difference quotient kept within the first and last key times.
  static float Differentiate(const Engine::AnimationCurve& curve, float x);
  // The central difference over x - Delta .. x + Delta, each end clamped into xMin..xMax
  // (so it turns one-sided within Delta of them). 0 where the clamped span is empty.
  static float Differentiate(const Engine::AnimationCurve& curve, float x, float xMin, float xMax);
  // A new curve of the slopes at i / resolution for i = 0 .. resolution - 1 (whatever the
  // curve's own key times), thinned by line simplification with tolerance `smoothing` when
  // that is above 0, with smooth tangents. Two curve evaluations per sample.
  static Engine::AnimationCurve Derivative(const Engine::AnimationCurve& curve,
                                           int resolution = 100, float smoothing = 0.05f);
  // The trapezoid-rule integral over xStart..xEnd with sliceCount slices (sliceCount + 1
  // evaluations). A slice count of 0 divides by zero: infinite or not-a-number.
  static float Integrate(const Engine::AnimationCurve& curve, float xStart = 0.0f,
                         float xEnd = 1.0f, int sliceCount = 100);
  // Time of the last key minus time of the first.
  static float GetDuration(const Engine::AnimationCurve& ac);
  static float GetMaxTime(const Engine::AnimationCurve& ac);
  static float GetMinTime(const Engine::AnimationCurve& ac);

 private:
  // Half the width of the difference quotient.
  static constexpr float Delta = 1e-6f;

  // Slope i taken at i / resolution, for i = 0 .. resolution - 1; empty for resolution <= 0.
  static std::vector<float> GetPointSlopes(const Engine::AnimationCurve& curve, int resolution);
};
