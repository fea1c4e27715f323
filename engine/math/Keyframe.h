#pragma once

namespace Engine {

template <class T>
class ClassBuilder;

// One key of an AnimationCurve: a value at a time, with the slopes (value per second) the
// curve leaves the key with towards later keys (outTangent) and arrives with from earlier
// ones (inTangent). The weights are kept for content and copies; the curve evaluates
// tangents unweighted, so they do not change its shape.
struct Keyframe {
  static constexpr float kDefaultWeight = 1.0f / 3.0f;

  Keyframe() = default;
  Keyframe(float time, float value, float inTangent = 0.0f, float outTangent = 0.0f)
      : time(time), value(value), inTangent(inTangent), outTangent(outTangent) {}
  Keyframe(float time, float value, float inTangent, float outTangent, float inWeight,
           float outWeight)
      : time(time),
        value(value),
        inTangent(inTangent),
        outTangent(outTangent),
        inWeight(inWeight),
        outWeight(outWeight) {}

  static void Reflect(ClassBuilder<Keyframe>& c);

  bool operator==(const Keyframe&) const = default;

  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;
  float outTangent = 0.0f;
  float inWeight = kDefaultWeight;
  float outWeight = kDefaultWeight;
};

}  // namespace Engine
