#pragma once

namespace Engine {

// How a tween's progress maps to its value: the usual curves, each with an "in" form that
// starts slowly, an "out" form that ends slowly and an "in-out" form that does both. Back
// overshoots the ends a little; elastic springs around them. Content names them as written
// here ("OutQuad"); OutQuad is the default of every tween.
enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InSine,
  OutSine,
  InOutSine,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
};

// The eased value of progress t: exactly 0 for t <= 0 and exactly 1 for t >= 1, so every
// tween starts and ends on its exact values; in between back and elastic may leave 0..1.
float ApplyEase(Ease ease, float t);

}  // namespace Engine
