/*
 * Evaluates a gradient by reading colour and alpha from two separate key lists at the same clamped
 * time and joining the results. The setters check, copy and sort their input through SortedByTime,
 * and EvaluateKeys relies on that order for its binary search. One mode applies to both lists.
 */
#include "engine/math/Gradient.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/math/MathTypes.h"

namespace Engine {

namespace {

template <class Key>
std::vector<Key> SortedByTime(const std::vector<Key>& keys, const char* operation) {
  // Checked before sorting because a NaN time would break the strict ordering that the sort's
  // comparison must provide.
  for (const Key& key : keys) {
    if (!std::isfinite(key.time)) {
      throw std::invalid_argument(std::string("Gradient::") + operation +
                                  "(): key times must be finite");
    }
  }
  std::vector<Key> sorted = keys;
  // Stable, so keys with equal times keep the caller's order. With two keys at 0.5, a read at 0.5
  // returns the first, and a blend just after it starts from the second.
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const Key& a, const Key& b) { return a.time < b.time; });
  return sorted;
}

// The value of one sorted, non-empty key list at a time in 0..1; `valueOf` reads a key.
template <class Key, class ValueOf>
auto EvaluateKeys(const std::vector<Key>& keys, float time, GradientMode mode, ValueOf valueOf) {
  // The first key at or after `time`.
  const auto at = std::lower_bound(keys.begin(), keys.end(), time,
                                   [](const Key& key, float t) { return key.time < t; });
  if (at == keys.end()) return valueOf(keys.back());
  // The test for the first key also guards the step back to at - 1 below.
  if (at == keys.begin() || mode == GradientMode::Fixed) return valueOf(*at);
  // previous->time < time <= at->time, so the span is never empty.
  const Key& previous = *(at - 1);
  // For keys at 0.2 and 0.6, time 0.3 gives s = 0.1 / 0.4 = 0.25, a quarter of the way to the
  // later key.
  const float s = (time - previous.time) / (at->time - previous.time);
  return glm::mix(valueOf(previous), valueOf(*at), s);
}

}  // namespace

Color Gradient::Evaluate(float time) const {
  const float t = std::clamp(time, 0.0f, 1.0f);
  const Vector3 rgb = colorKeys_.empty()
                          ? Vector3(1.0f, 1.0f, 1.0f)
                          : EvaluateKeys(colorKeys_, t, mode_, [](const GradientColorKey& key) {
                              return Vector3(key.color.r, key.color.g, key.color.b);
                            });
  const float alpha = alphaKeys_.empty()
                          ? 1.0f
                          : EvaluateKeys(alphaKeys_, t, mode_,
                                         [](const GradientAlphaKey& key) { return key.alpha; });
  return Color{rgb.r, rgb.g, rgb.b, alpha};
}

void Gradient::SetKeys(const std::vector<GradientColorKey>& colorKeys,
                       const std::vector<GradientAlphaKey>& alphaKeys) {
  // Both are checked before either is changed.
  std::vector<GradientColorKey> colors = SortedByTime(colorKeys, "SetKeys");
  std::vector<GradientAlphaKey> alphas = SortedByTime(alphaKeys, "SetKeys");
  colorKeys_ = std::move(colors);
  alphaKeys_ = std::move(alphas);
}

void Gradient::SetColorKeys(const std::vector<GradientColorKey>& colorKeys) {
  // Assigned only once SortedByTime has returned, so a throw leaves the old keys in place.
  colorKeys_ = SortedByTime(colorKeys, "SetColorKeys");
}

void Gradient::SetAlphaKeys(const std::vector<GradientAlphaKey>& alphaKeys) {
  alphaKeys_ = SortedByTime(alphaKeys, "SetAlphaKeys");
}

}  // namespace Engine
