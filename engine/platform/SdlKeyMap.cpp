/*
 * Translates SDL key codes, which follow the keyboard layout, into the engine's keys: letters and
 * digits by offset, the others through a switch.
 */
#include "engine/platform/SdlKeyMap.h"

#include <SDL.h>

namespace Engine {

KeyCode SdlKeyMap::FromSdl(int32_t sdlKey) {
  // SDL's letter codes are consecutive, so SDLK_c is 2 past SDLK_a and gives KeyCode::A + 2. This
  // needs KeyCode's letters to be consecutive and in the same order, and likewise its Alpha digits
  // below.
  if (sdlKey >= SDLK_a && sdlKey <= SDLK_z)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (sdlKey - SDLK_a));
  if (sdlKey >= SDLK_0 && sdlKey <= SDLK_9)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (sdlKey - SDLK_0));
  switch (sdlKey) {
    case SDLK_SPACE:
      return KeyCode::Space;
    case SDLK_RETURN:
      return KeyCode::Return;
    case SDLK_ESCAPE:
      return KeyCode::Escape;
    case SDLK_BACKSPACE:
      return KeyCode::Backspace;
    case SDLK_TAB:
      return KeyCode::Tab;
    case SDLK_LEFT:
      return KeyCode::LeftArrow;
    case SDLK_RIGHT:
      return KeyCode::RightArrow;
    case SDLK_UP:
      return KeyCode::UpArrow;
    case SDLK_DOWN:
      return KeyCode::DownArrow;
    case SDLK_LSHIFT:
      return KeyCode::LeftShift;
    case SDLK_RSHIFT:
      return KeyCode::RightShift;
    case SDLK_LCTRL:
      return KeyCode::LeftControl;
    case SDLK_RCTRL:
      return KeyCode::RightControl;
    // Android's back button arrives as this key.
    case SDLK_AC_BACK:
      return KeyCode::Back;
    default:
      return KeyCode::None;
  }
}

}  // namespace Engine
