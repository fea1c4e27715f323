#pragma once

#include "engine/tween/Tween.h"

namespace Engine {

// One top-level tween on the TweenRunner's active list, which keeps them in the order they
// were made. Internal to the runner. Small, so that a frame's walk over tweens run from
// their nodes reads little besides the nodes.
struct ActiveTween {
  TweenHandle handle;  // empty once the tween ended or became a part of a sequence
  // A running float tween that no call has changed since it last ran: the runner's
  // FloatStep at the same place holds its clock and steps it, and its node is not read.
  bool stepped = false;
};

}  // namespace Engine
