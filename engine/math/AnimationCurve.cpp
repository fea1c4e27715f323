/*
 * Keeps keyframes sorted by time and evaluates the spline between them. The binary searches in
 * Evaluate, InsertionPoint and HasKeyAt depend on that order, so SetKeys sorts, while AddKey and
 * MoveKey insert at the place InsertionPoint gives. Times and indices are checked before keys_ is
 * changed, so a rejected call leaves the curve as it was.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace Engine {

namespace {

bool EarlierKey(const Keyframe& a, const Keyframe& b) {
  return a.time < b.time;
}
bool TimeBeforeKey(float time, const Keyframe& key) {
  return time < key.time;
}
bool KeyBeforeTime(const Keyframe& key, float time) {
  return key.time < time;
}

// A key at a time that is not a finite number could not be ordered or spanned.
void CheckTime(float time, const char* operation) {
  if (!std::isfinite(time)) {
    throw std::invalid_argument(std::string("AnimationCurve::") + operation +
                                "(): key times must be finite");
  }
}

// The Hermite spline over one span with t0 <= time < t1. It is written as the nearer key's
// value plus a correction, measured from that key, so that a flat span gives its value
// exactly and times close to either key keep their float resolution (slopes are taken
// over a millionth of a second).
float EvaluateSpan(const Keyframe& left, const Keyframe& right, float time) {
  // A NaN tangent makes a step too. Leaving here also keeps an infinite tangent from being
  // multiplied by a zero weight below, which would give NaN.
  if (!std::isfinite(left.outTangent) || !std::isfinite(right.inTangent)) return left.value;
  const float span = right.time - left.time;
  // The span is above zero, because Evaluate picks neighbours with left.time <= time < right.time.
  const float s = (time - left.time) / span;
  if (s <= 0.5f) {
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float rise = 3.0f * s2 - 2.0f * s3;
    const float leave = s3 - 2.0f * s2 + s;
    const float arrive = s3 - s2;
    // Tangents are slopes per unit of time while s runs from 0 to 1, hence the factor span. For a
    // line from 0 to 4 over a span of 2, with both slopes 2, time 0.5 gives s = 0.25, rise
    // 0.15625, leave 0.140625 and arrive -0.046875: 0.625 + 2 * 0.1875 = 1, as the line demands.
    return left.value + (right.value - left.value) * rise +
           span * (leave * left.outTangent + arrive * right.inTangent);
  }
  // The same polynomial in u = 1 - s, from the right key.
  const float u = (right.time - time) / span;
  const float u2 = u * u;
  const float u3 = u2 * u;
  const float fall = 3.0f * u2 - 2.0f * u3;
  const float leave = u2 - u3;
  // In s this weight is s * s * (s - 1), which is minus the value computed here; the sum below
  // subtracts it to make up for that.
  const float arrive = u3 - 2.0f * u2 + u;
  return right.value + (left.value - right.value) * fall +
         span * (leave * left.outTangent - arrive * right.inTangent);
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
  SetKeys(keys);
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd,
                                      float valueEnd) {
  // Equal times would divide by zero in the slope.
  if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
  const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
  return AnimationCurve(
      {Keyframe(timeStart, valueStart, 0.0f, slope), Keyframe(timeEnd, valueEnd, slope, 0.0f)});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
  return Linear(timeStart, value, timeEnd, value);
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  // The first key after `time`; the span that holds it starts one key earlier.
  const auto after = std::upper_bound(keys_.begin(), keys_.end(), time, TimeBeforeKey);
  // The search passes over keys at `time` itself, so at a jump the last of the equal keys counts:
  // with keys of value 0 and 5 both at time 1, Evaluate(1) gives 5. A NaN time compares less than
  // no key and gets the last value.
  if (after == keys_.begin()) return keys_.front().value;
  if (after == keys_.end()) return keys_.back().value;
  return EvaluateSpan(*(after - 1), *after, time);
}

void AnimationCurve::SetKeys(const std::vector<Keyframe>& keys) {
  for (const Keyframe& key : keys)
    CheckTime(key.time, "SetKeys");
  keys_ = keys;
  std::stable_sort(keys_.begin(), keys_.end(), EarlierKey);
}

const Keyframe& AnimationCurve::GetKey(int index) const {
  CheckIndex(index, "GetKey");
  return keys_[static_cast<size_t>(index)];
}

int AnimationCurve::AddKey(const Keyframe& key) {
  CheckTime(key.time, "AddKey");
  if (HasKeyAt(key.time)) return -1;
  const auto inserted = keys_.insert(InsertionPoint(key.time), key);
  return static_cast<int>(inserted - keys_.begin());
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
  CheckIndex(index, "MoveKey");
  CheckTime(key.time, "MoveKey");
  // Copied before the erase, since `key` may refer into keys_, as the result of GetKey does.
  Keyframe moved = key;
  const float oldTime = keys_[static_cast<size_t>(index)].time;
  keys_.erase(keys_.begin() + index);
  // The key itself is already out of the list, so it cannot collide with its own old time. With
  // keys at 0, 1 and 2, moving key 0 to 1.5 returns 1; moving it to 2 keeps time 0 and returns 0.
  if (HasKeyAt(moved.time)) moved.time = oldTime;
  const auto inserted = keys_.insert(InsertionPoint(moved.time), moved);
  return static_cast<int>(inserted - keys_.begin());
}

void AnimationCurve::RemoveKey(int index) {
  CheckIndex(index, "RemoveKey");
  keys_.erase(keys_.begin() + index);
}

void AnimationCurve::SmoothTangents(int index, float weight) {
  CheckIndex(index, "SmoothTangents");
  // With neighbours (0, 0) and (2, 4) the slope is 2, and weight 0.5 makes both tangents 1. The
  // weight is not clamped: above 1 it reverses the slope.
  const float tangent = (1.0f - weight) * SlopeAround(index);
  Keyframe& key = keys_[static_cast<size_t>(index)];
  key.inTangent = tangent;
  key.outTangent = tangent;
}

float AnimationCurve::SlopeAround(int index) const {
  // At either end the clamped index names the key itself, which leaves the slope to its one
  // neighbour. A lone key, or neighbours at equal times, gives a span of 0 and so slope 0.
  const Keyframe& previous = keys_[static_cast<size_t>(std::max(index - 1, 0))];
  const Keyframe& next = keys_[static_cast<size_t>(std::min(index + 1, Length() - 1))];
  const float span = next.time - previous.time;
  return span > 0.0f ? (next.value - previous.value) / span : 0.0f;
}

void AnimationCurve::CheckIndex(int index, const char* operation) const {
  if (index < 0 || index >= Length()) {
    throw std::out_of_range(std::string("AnimationCurve::") + operation + "(): index " +
                            std::to_string(index) + " outside a curve of " +
                            std::to_string(Length()) + " keys");
  }
}

std::vector<Keyframe>::iterator AnimationCurve::InsertionPoint(float time) {
  return std::upper_bound(keys_.begin(), keys_.end(), time, TimeBeforeKey);
}

bool AnimationCurve::HasKeyAt(float time) const {
  // Finds the first key not before `time`, the only one that needs comparing. The match is exact,
  // so keys a tiny step apart count as different times.
  const auto at = std::lower_bound(keys_.begin(), keys_.end(), time, KeyBeforeTime);
  return at != keys_.end() && at->time == time;
}

}  // namespace Engine
