#pragma once

#include <functional>

#include "engine/core/ObjectHandle.h"
#include "engine/core/Ticks.h"
#include "engine/tween/Ease.h"

namespace Engine {

// A copy of what a frame reads to step a running float tween, kept by the TweenRunner in a
// list beside its active list, so that a frame of such tweens is one pass over contiguous
// memory that never touches their nodes (see ActiveTween). Internal to the runner. Plain
// values, so the list may grow while a setter runs.
struct FloatStep {
  const std::function<void(float)>* setter = nullptr;  // the node's: nodes never move
  Ticks elapsed = 0;  // the tween's clock; its node's is stale meanwhile
  Ticks delay = 0;
  Ticks duration = 0;
  ObjectHandle target;
  float from = 0, to = 0;
  Ease ease = Ease::OutQuad;
  bool ignoreTimeScale = false;
};

}  // namespace Engine
