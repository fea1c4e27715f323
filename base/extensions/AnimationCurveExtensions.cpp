/*
 * Analyses curves numerically, working from values sampled with Evaluate. Derivative gets its
 * slopes from GetPointSlopes, which calls Differentiate per sample, then turns them into points,
 * optionally thins those and builds a new curve from them. Integrate samples the curve directly
 * and needs no key times, whereas the slope functions take their bounds from the first and last
 * keys.
 */
#include "base/extensions/AnimationCurveExtensions.h"

#include "engine/math/LineUtility.h"

using Engine::AnimationCurve;
using Engine::Keyframe;
using Engine::Vector2;

float AnimationCurveExtensions::Differentiate(const AnimationCurve& curve, float x) {
  return Differentiate(curve, x, GetMinTime(curve), GetMaxTime(curve));
}

float AnimationCurveExtensions::Differentiate(const AnimationCurve& curve, float x, float xMin,
                                              float xMax) {
  // At x = xMin = 0 the lower end stays 0 and the upper is Delta, giving a forward difference.
  float x0 = x - Delta;
  if (x0 < xMin) x0 = xMin;
  float x1 = x + Delta;
  if (x1 > xMax) x1 = xMax;
  // A curve whose keys share one time (a lone key) leaves no span to measure a slope over;
  // it is flat there.
  if (x1 == x0) return 0.0f;
  const float y0 = curve.Evaluate(x0);
  const float y1 = curve.Evaluate(x1);
  // Dividing by the clamped width, not 2 * Delta, keeps one-sided slopes correctly scaled.
  return (y1 - y0) / (x1 - x0);
}

std::vector<float> AnimationCurveExtensions::GetPointSlopes(const AnimationCurve& curve,
                                                            int resolution) {
  std::vector<float> slopes;
  // Resolution 4 samples 0, 0.25, 0.5 and 0.75; time 1 is not reached.
  for (int i = 0; i < resolution; ++i) {
    slopes.push_back(Differentiate(curve, static_cast<float>(i) / static_cast<float>(resolution)));
  }
  return slopes;
}

AnimationCurve AnimationCurveExtensions::Derivative(const AnimationCurve& curve, int resolution,
                                                    float smoothing) {
  const std::vector<float> slopes = GetPointSlopes(curve, resolution);
  std::vector<Vector2> points;
  points.reserve(slopes.size());
  for (size_t i = 0; i < slopes.size(); ++i) {
    // The time must use the same formula as GetPointSlopes, or slopes would shift along the curve.
    points.emplace_back(static_cast<float>(i) / static_cast<float>(resolution), slopes[i]);
  }
  if (smoothing > 0.0f) Engine::LineUtility::Simplify(points, smoothing, points);

  std::vector<Keyframe> keys;
  keys.reserve(points.size());
  for (const Vector2& point : points)
    keys.emplace_back(point.x, point.y, 0.0f, 0.0f);
  AnimationCurve derivative(keys);
  // Tangents are smoothed once all keys are in place, replacing the zeros given above.
  for (int i = 0; i < derivative.Length(); ++i)
    derivative.SmoothTangents(i, 0.0f);
  return derivative;
}

float AnimationCurveExtensions::Integrate(const AnimationCurve& curve, float xStart, float xEnd,
                                          int sliceCount) {
  // Negative when xEnd lies before xStart, which flips the integral's sign.
  const float h = (xEnd - xStart) / static_cast<float>(sliceCount);
  const float start = curve.Evaluate(xStart);
  // End samples weigh half, inner ones fully: values 0, 1, 2 over 0..1 with two slices give 0.5 *
  // (1 + 1) = 1.
  float sum = (start + curve.Evaluate(xEnd)) * 0.5f;
  for (int i = 1; i < sliceCount; ++i)
    sum = sum + curve.Evaluate(h * static_cast<float>(i) + xStart);
  return h * sum;
}

float AnimationCurveExtensions::GetDuration(const AnimationCurve& ac) {
  return GetMaxTime(ac) - GetMinTime(ac);
}

// Relies on keys being stored in time order.
float AnimationCurveExtensions::GetMaxTime(const AnimationCurve& ac) {
  return ac.GetKey(ac.Length() - 1).time;
}

float AnimationCurveExtensions::GetMinTime(const AnimationCurve& ac) {
  return ac.GetKey(0).time;
}
