#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ObjectHandle.h"
#include "engine/core/Routine.h"
#include "engine/core/Ticks.h"
#include "engine/math/MathTypes.h"
#include "engine/tween/Ease.h"

namespace Engine {

// One slot of the TweenRunner's pool: a tween, or one part of a sequence. Internal to the
// runner; callers hold Tween handles. It holds what a running value tween reads every
// frame, so that stepping one touches as few cache lines as possible.
struct TweenNode {
  enum class Kind : uint8_t {
    Float,        // setter(value), start value from the getter
    Move,         // world position
    MoveLocal,    // local position
    Rotate,       // world rotation
    RotateLocal,  // local rotation
    Scale,        // local scale
    Interval,     // nothing but time (also a delayed call, with its OnComplete)
    Callback,     // OnComplete, once, when the sequence reaches it
    Sequence,     // `children`, each at its place on the sequence's clock
  };
  enum class Phase : uint8_t { Waiting, Running, Done };

  // What a tween reads only when it is built, starts or ends, or only for rotations and
  // sequences: kept out of the pool, so the slots a frame walks stay small.
  struct Extra {
    std::function<float()> getter;
    std::function<void()> onComplete;  // also the call of a Callback part
    Quaternion fromRotation = IdentityRotation(), toRotation = IdentityRotation();
    Ticks position = 0;              // start of its place in the parent sequence
    Ticks lastInsert = 0;            // sequences: the place of the last part added, for Join
    std::vector<uint32_t> children;  // sequences: slots of the parts, by their place
    std::vector<RoutineWakeup> waiters;
  };

  Kind kind = Kind::Interval;
  Phase phase = Phase::Waiting;
  bool paused = false;
  bool ignoreTimeScale = false;
  bool hasRun = false;  // advanced at least once: its timing and parts are fixed
  bool hasTarget = false;
  bool completing = false;  // a top-level tween being taken to its end by Kill(true)
  Ease ease = Ease::OutQuad;
  uint32_t parent = 0;  // the sequence holding this node; 0 for a tween of its own
  uint32_t entry = 0;   // a tween of its own: its place on the runner's active list
  int64_t createdFrame = 0;

  Ticks delay = 0;      // of its clock before it starts
  Ticks duration = 0;   // from its start to its end
  Ticks elapsed = 0;    // a top-level tween's clock: time since it was made (see FloatStep)
  ObjectHandle target;  // dies silently with it when hasTarget
  ObjectHandle owner;   // a second target added by SetTarget; empty when none was
  Vector3 from{0, 0, 0}, to{0, 0, 0};
  std::function<void(float)> setter;
  std::unique_ptr<Extra> extra;  // made with the slot; a heap object, so it never moves

  // From the node's place in its parent to its end.
  Ticks Span() const { return Later(delay, duration); }
  bool IsValueTween() const { return kind <= Kind::Scale; }
};

}  // namespace Engine
