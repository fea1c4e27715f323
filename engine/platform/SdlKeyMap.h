#pragma once

#include <cstdint>

#include "engine/core/KeyCode.h"

namespace Engine {

// The engine's key for an SDL key code (SDL_Keycode); KeyCode::None for keys it does not know.
class SdlKeyMap {
 public:
  static KeyCode FromSdl(int32_t sdlKey);
};

}  // namespace Engine
