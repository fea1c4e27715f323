/*
 * Turns a list of keys into a value at a given time and writes it to a Transform or its scene
 * object. Apply picks the sampler for the property, and the samplers share KeyAfter, a binary
 * search that is right only while the keys are in time order. Prepare sets up that order and the
 * cached rotations, so it has to run again after keys change.
 */
#include "engine/animation/AnimationTrack.h"

#include <algorithm>

#include "engine/content/ClassBuilder.h"
#include "engine/core/SceneObject.h"

namespace Engine {

void AnimationTrack::Reflect(ClassBuilder<AnimationTrack>& c) {
  c.Field("path", &AnimationTrack::path)
      .Field("property", &AnimationTrack::property)
      .Field("interpolation", &AnimationTrack::interpolation)
      .Field("keys", &AnimationTrack::keys);
}

void AnimationTrack::Prepare() {
  // Stable, so keys at the same time stay in content order and the last of them counts from that
  // time on.
  std::stable_sort(keys.begin(), keys.end(),
                   [](const AnimationKey& a, const AnimationKey& b) { return a.time < b.time; });
  rotations_.clear();
  if (property != AnimatedProperty::LocalRotation) return;
  for (const AnimationKey& key : keys)
    rotations_.push_back(Euler(key.value));
}

Quaternion AnimationTrack::KeyRotation(size_t k) const {
  // A track filled by code and never prepared converts as it goes.
  return rotations_.size() == keys.size() ? rotations_[k] : Euler(keys[k].value);
}

void AnimationTrack::Apply(Transform& target, float time) const {
  // The samplers read the first or last key unchecked, so an empty track has to stop here.
  if (keys.empty()) return;
  switch (property) {
    case AnimatedProperty::LocalPosition:
      target.SetLocalPosition(VectorAt(time));
      break;
    case AnimatedProperty::LocalRotation:
      target.SetLocalRotation(RotationAt(time));
      break;
    case AnimatedProperty::LocalScale:
      target.SetLocalScale(VectorAt(time));
      break;
    case AnimatedProperty::Active: {
      SceneObject& object = target.GetSceneObject();
      const bool active = ActiveAt(time);
      // Only a change is applied, so a held key costs no activity notifications.
      if (object.ActiveSelf() != active) object.SetActive(active);
      break;
    }
  }
}

size_t AnimationTrack::KeyAfter(float time) const {
  // With keys at 0, 1 and 2 seconds, a time of 1 gives index 2: a key counts as reached at its
  // exact time.
  auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                [](float t, const AnimationKey& key) { return t < key.time; });
  return static_cast<size_t>(after - keys.begin());
}

Vector3 AnimationTrack::Tangent(size_t k) const {
  if (k == 0 || k + 1 >= keys.size()) return Vector3(0, 0, 0);
  // The slope runs through the two neighbours: keys at 0, 1 and 3 seconds with x at 0, 5 and 6
  // give the middle one 6 / 3 = 2 per second.
  const float span = keys[k + 1].time - keys[k - 1].time;
  return span > 0 ? (keys[k + 1].value - keys[k - 1].value) / span : Vector3(0, 0, 0);
}

Vector3 AnimationTrack::VectorAt(float time) const {
  const size_t next = KeyAfter(time);
  if (next == 0) return keys.front().value;
  if (next == keys.size()) return keys.back().value;
  const AnimationKey& a = keys[next - 1];
  const AnimationKey& b = keys[next];
  const float span = b.time - a.time;
  const float u = (time - a.time) / span;  // span > 0: a.time <= time < b.time
  if (interpolation == KeyInterpolation::Linear) return glm::mix(a.value, b.value, u);
  // Cubic Hermite between the two keys.
  const float u2 = u * u;
  const float u3 = u2 * u;
  // Tangents are per second, so span scales them to the 0..1 range of u.
  return (2 * u3 - 3 * u2 + 1) * a.value + (u3 - 2 * u2 + u) * span * Tangent(next - 1) +
         (-2 * u3 + 3 * u2) * b.value + (u3 - u2) * span * Tangent(next);
}

Quaternion AnimationTrack::RotationAt(float time) const {
  const size_t next = KeyAfter(time);
  if (next == 0) return KeyRotation(0);
  if (next == keys.size()) return KeyRotation(keys.size() - 1);
  const AnimationKey& a = keys[next - 1];
  const AnimationKey& b = keys[next];
  float u = (time - a.time) / (b.time - a.time);
  // Eases in and out between each pair of keys (0.25 becomes 0.15625), so a smooth rotation comes
  // to rest at inner keys too, unlike a smooth vector track.
  if (interpolation == KeyInterpolation::Smooth) u = u * u * (3 - 2 * u);
  // The short way between the two orientations.
  return glm::slerp(KeyRotation(next - 1), KeyRotation(next), u);
}

bool AnimationTrack::ActiveAt(float time) const {
  const size_t next = KeyAfter(time);
  // Before the first key next is 0, and next - 1 would wrap around because size_t is unsigned.
  return keys[next == 0 ? 0 : next - 1].active;
}

}  // namespace Engine
