#pragma once

#include <string>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/animation/AnimationKey.h"

namespace Engine {

class Transform;
template <class T>
class ClassBuilder;

// What a track animates on its target.
enum class AnimatedProperty { LocalPosition, LocalRotation, LocalScale, Active };

// How a track moves from one key to the next. Activity tracks always switch at a key.
enum class KeyInterpolation { Linear, Smooth };

// The keys of one property of one object of an animated hierarchy.
struct AnimationTrack {
  // The target: '/'-separated child names below the animated object; empty for the object.
  std::string path;
  AnimatedProperty property = AnimatedProperty::LocalPosition;
  KeyInterpolation interpolation = KeyInterpolation::Linear;
  std::vector<AnimationKey> keys;  // by time (the clip sorts them when it loads)

  // Works out what sampling needs from the keys (the clip calls it when it loads).
  void Prepare();

  // Sets the target's property to the track's value at `time` seconds. Before the first key
  // the first key holds, after the last the last one. A track without keys does nothing.
  void Apply(Transform& target, float time) const;

  static void Reflect(ClassBuilder<AnimationTrack>& c);

 private:
  Vector3 VectorAt(float time) const;
  Quaternion RotationAt(float time) const;
  bool ActiveAt(float time) const;
  // The index of the first key after `time` (0..keys.size()).
  size_t KeyAfter(float time) const;
  Quaternion KeyRotation(size_t k) const;
  // The slope at key k for smooth vector tracks: zero at the ends, so a move eases in and out.
  Vector3 Tangent(size_t k) const;

  std::vector<Quaternion> rotations_;  // each key's Euler angles as a rotation, for rotation tracks
};

}  // namespace Engine
