#pragma once

namespace Engine {

template <class T>
class ClassBuilder;

// How the view moves from one virtual camera to the next: at once (Cut), or over a time
// with a progress curve.
enum class CameraBlendStyle {
  Cut,
  Linear,
  EaseInOut,
  EaseIn,
  EaseOut,
};

// A blend setting as content gives it: {"style": "EaseInOut", "time": 2}. A time of zero or
// less is a cut whatever the style.
struct CameraBlendDefinition {
  CameraBlendStyle style = CameraBlendStyle::EaseInOut;
  float time = 2.0f;  // seconds of scaled time

  bool IsCut() const { return style == CameraBlendStyle::Cut || !(time > 0.0f); }
  // The weight of the target view at progress t (0..1 of the time): 0 at 0, 1 at 1.
  float Weight(float t) const;

  static void Reflect(ClassBuilder<CameraBlendDefinition>& c);
};

}  // namespace Engine
