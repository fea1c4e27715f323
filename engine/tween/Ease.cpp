#include "engine/tween/Ease.h"

#include <cmath>

namespace Engine {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kBack = 1.70158f;             // overshoot of about 10 %
constexpr float kBackInOut = kBack * 1.525f;  // the same overshoot on each half
// Angular frequencies of the elastic swings, per unit of progress of the in curve.
constexpr float kElastic = 2.0f * kPi / 3.0f;
constexpr float kElasticInOut = 2.0f * kPi / 4.5f;

float Square(float x) {
  return x * x;
}
float Cube(float x) {
  return x * x * x;
}

// Every in-out curve is its in curve on the first half and the mirrored in curve on the second.
float InOut(float (*in)(float), float t) {
  return t < 0.5f ? in(2.0f * t) / 2.0f : 1.0f - in(2.0f - 2.0f * t) / 2.0f;
}

float InQuad(float t) {
  return Square(t);
}
float InCubic(float t) {
  return Cube(t);
}
float InSine(float t) {
  return 1.0f - std::cos(t * kPi / 2.0f);
}
float InBack(float t) {
  return (kBack + 1.0f) * Cube(t) - kBack * Square(t);
}
float InBackWide(float t) {
  return (kBackInOut + 1.0f) * Cube(t) - kBackInOut * Square(t);
}
float InElastic(float t) {
  return -std::exp2(10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * kElastic);
}
float InElasticWide(float t) {
  // Both halves swing on the longer period of the in-out form.
  return -std::exp2(10.0f * t - 10.0f) * std::sin((10.0f * t - 11.125f) * kElasticInOut);
}

float Out(float (*in)(float), float t) {
  return 1.0f - in(1.0f - t);
}

}  // namespace

float ApplyEase(Ease ease, float t) {
  if (!(t > 0.0f)) return 0.0f;  // NaN counts as the start
  if (t >= 1.0f) return 1.0f;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return InQuad(t);
    case Ease::OutQuad:
      return Out(InQuad, t);
    case Ease::InOutQuad:
      return InOut(InQuad, t);
    case Ease::InCubic:
      return InCubic(t);
    case Ease::OutCubic:
      return Out(InCubic, t);
    case Ease::InOutCubic:
      return InOut(InCubic, t);
    case Ease::InSine:
      return InSine(t);
    case Ease::OutSine:
      return Out(InSine, t);
    case Ease::InOutSine:
      return InOut(InSine, t);
    case Ease::InBack:
      return InBack(t);
    case Ease::OutBack:
      return Out(InBack, t);
    case Ease::InOutBack:
      return InOut(InBackWide, t);
    case Ease::InElastic:
      return InElastic(t);
    case Ease::OutElastic:
      return Out(InElastic, t);
    case Ease::InOutElastic:
      return InOut(InElasticWide, t);
  }
  return t;  // a value outside the enumeration (a bad number in content) eases linearly
}

}  // namespace Engine
