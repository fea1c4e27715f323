#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/ObjectHandle.h"
#include "engine/core/Routine.h"
#include "engine/core/Ticks.h"
#include "engine/math/MathTypes.h"
#include "engine/motion/Ease.h"

namespace Engine {

// One slot of the TweenRunner's pool: a tween, or one part of a sequence. Internal to the
// runner; callers hold Tween handles.
struct TweenNode {
  enum class Kind : uint8_t {
    Float,        // setter(value), start value from the getter
    Move,         // world position
    MoveLocal,    // local position
    Rotate,       // world rotation
    RotateLocal,  // local rotation
    Scale,        // local scale
    Interval,     // nothing but time (also a delayed call, with its OnComplete)
    Callback,     // `callback`, once, when the sequence reaches it
    Sequence,     // `children`, each at its place on the sequence's clock
  };
  enum class Phase : uint8_t { Waiting, Running, Done };

  uint32_t generation = 1;  // grows when the slot is released, so old handles read inactive
  bool inUse = false;
  Kind kind = Kind::Interval;
  Phase phase = Phase::Waiting;
  bool paused = false;
  bool ignoreTimeScale = false;
  bool hasRun = false;  // advanced at least once: its timing and parts are fixed
  bool hasTarget = false;
  bool completing = false;  // a top-level tween being taken to its end by Kill(true)
  Ease ease = Ease::OutQuad;
  uint32_t parent = 0;  // the sequence holding this node; 0 for a tween of its own
  int64_t createdFrame = 0;

  Ticks delay = 0;       // of its clock before it starts
  Ticks duration = 0;    // from its start to its end
  Ticks position = 0;    // start of its place in the parent sequence
  Ticks elapsed = 0;     // a top-level tween's clock: time since it was made
  Ticks lastInsert = 0;  // sequences: the place of the last part added, for Join

  ObjectHandle target;  // dies silently with it when hasTarget
  Vector3 from{0, 0, 0}, to{0, 0, 0};
  Quaternion fromRotation = IdentityRotation(), toRotation = IdentityRotation();
  std::function<float()> getter;
  std::function<void(float)> setter;
  std::function<void()> callback;
  std::function<void()> onComplete;
  std::vector<uint32_t> children;  // sequences: slots of the parts, by their place
  std::vector<RoutineWakeup> waiters;

  // From the node's place in its parent to its end.
  Ticks Span() const { return Later(delay, duration); }
  bool IsValueTween() const { return kind <= Kind::Scale; }
};

}  // namespace Engine
