#pragma once

#include <vector>

#include "engine/math/Keyframe.h"

namespace Engine {

// A float that changes over time, given by keys kept sorted by time. Between two keys the
// curve is a cubic Hermite spline that leaves the left key with its outTangent and reaches
// the right key with its inTangent; before the first key and after the last it holds their
// values. A curve without keys is 0 everywhere, one key makes it constant.
//
// Keys at equal times are allowed (a jump); AddKey refuses to make one, as an editor would.
// An infinite tangent on either side of a span makes it a step: the left key's value holds
// until the right key. Key times must be finite: the operations that take keys throw
// std::invalid_argument otherwise.
class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // A straight line from (timeStart, valueStart) to (timeEnd, valueEnd); a single key when
  // the two times are equal.
  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  // The value from timeStart to timeEnd (and, since the ends hold, everywhere).
  static AnimationCurve Constant(float timeStart, float timeEnd, float value);

  float Evaluate(float time) const;

  const std::vector<Keyframe>& Keys() const { return keys_; }
  // Replaces every key; they are sorted by time (keys at equal times keep their order).
  void SetKeys(const std::vector<Keyframe>& keys);
  int Length() const { return static_cast<int>(keys_.size()); }
  // The key at an index; std::out_of_range outside 0..Length() - 1.
  const Keyframe& operator[](int index) const { return GetKey(index); }
  const Keyframe& GetKey(int index) const;

  // Inserts a key in time order and returns its index, or -1 (nothing added) when a key
  // already lies at that time.
  int AddKey(const Keyframe& key);
  int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
  // Replaces the key at an index with `key` and returns where it ends up. When another key
  // already lies at key.time, the moved key keeps its old time instead, so two keys never
  // share a time through a move. std::out_of_range for a bad index.
  int MoveKey(int index, const Keyframe& key);
  // std::out_of_range for a bad index.
  void RemoveKey(int index);

  // Sets both tangents of the key at an index to (1 - weight) times the slope through its
  // neighbours: (next - previous) over their time span for an inner key, the slope to the
  // one neighbour for the first and the last key, 0 for a lone key. Weight 0 gives the
  // smooth tangent, weight 1 a flat one. std::out_of_range for a bad index.
  void SmoothTangents(int index, float weight);

  static void Reflect(ClassBuilder<AnimationCurve>& c);

  bool operator==(const AnimationCurve&) const = default;

 private:
  void CheckIndex(int index, const char* operation) const;
  // Where a key at `time` goes: after every key at or before it.
  std::vector<Keyframe>::iterator InsertionPoint(float time);
  bool HasKeyAt(float time) const;
  float SlopeAround(int index) const;

  std::vector<Keyframe> keys_;
};

}  // namespace Engine
