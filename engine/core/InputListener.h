#pragma once

#include "engine/core/KeyCode.h"
#include "engine/math/MathTypes.h"

namespace Engine {

// Hears everything fed to a world between two frames, in the order it is fed: the pointer and
// the keys as they are applied to its InputState (by the window, a test or the built-in
// player alike), and the window's pausing and resizing, which the window reports here too.
// A recorder listens, so that a replay can feed the same again.
class InputListener {
 public:
  virtual ~InputListener() = default;
  virtual void PointerMoved(const Vector2& pixels) = 0;
  virtual void PrimaryPressed() = 0;
  virtual void PrimaryReleased() = 0;
  virtual void KeyPressed(KeyCode key) = 0;
  virtual void KeyReleased(KeyCode key) = 0;
  virtual void Paused(bool paused) = 0;
  // The screen's new size in pixels.
  virtual void Resized(int width, int height) = 0;
};

}  // namespace Engine
