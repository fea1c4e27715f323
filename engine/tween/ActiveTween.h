#pragma once

#include <functional>

#include "engine/core/ObjectHandle.h"
#include "engine/core/Ticks.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace Engine {

// One top-level tween on the TweenRunner's active list, which keeps them in the order they
// were made. Internal to the runner.
//
// While the tween is a running float tween that no call has changed since it last ran, the
// entry also holds a copy of everything a frame reads to step it, so that the frame walks
// one contiguous list and never touches the tween's node; `setter` then points at the
// node's setter (nodes never move). Otherwise `setter` is null and the frame runs the tween
// from its node. Plain values, so the list may grow while a setter runs.
struct ActiveTween {
  TweenHandle handle;
  const std::function<void(float)>* setter = nullptr;
  Ticks elapsed = 0;  // the tween's clock; its node's is stale while `setter` is set
  Ticks delay = 0;
  Ticks duration = 0;
  ObjectHandle target;
  float from = 0, to = 0;
  Ease ease = Ease::OutQuad;
  bool ignoreTimeScale = false;
};

}  // namespace Engine
