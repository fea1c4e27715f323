#pragma once

#include "engine/core/InputState.h"

namespace Engine {

// The current world's input, read the way game code asks for it.
class Input {
 public:
  static Vector2 PointerPosition();
  static bool GetPrimaryButton();
  static bool GetPrimaryButtonDown();
  static bool GetPrimaryButtonUp();
  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
};

}  // namespace Engine
