#pragma once

#include <cstdint>

#include "engine/core/KeyCode.h"
#include "engine/math/MathTypes.h"

namespace Engine {

// One thing fed to a world between two frames, as a recording holds it.
struct RecordedEvent {
  enum class Kind : uint8_t { Move, Press, Release, KeyDown, KeyUp, Pause, Resume, Resize };

  Kind kind = Kind::Press;
  Vector2 at{0, 0};             // Move: the pointer, in pixels
  KeyCode key = KeyCode::None;  // KeyDown, KeyUp
  int width = 0;                // Resize: the screen, in pixels
  int height = 0;
};

}  // namespace Engine
