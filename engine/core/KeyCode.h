#pragma once

#include <optional>
#include <string_view>

namespace Engine {

// The keys the engine knows. Content names them by these names ("Space", "R", "Alpha1").
enum class KeyCode {
  None,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Alpha0,
  Alpha1,
  Alpha2,
  Alpha3,
  Alpha4,
  Alpha5,
  Alpha6,
  Alpha7,
  Alpha8,
  Alpha9,
  Space,
  Return,
  Escape,
  Backspace,
  Tab,
  LeftArrow,
  RightArrow,
  UpArrow,
  DownArrow,
  LeftShift,
  RightShift,
  LeftControl,
  RightControl,
  // The phone's back button.
  Back,
  Count
};

std::string_view ToString(KeyCode key);
std::optional<KeyCode> KeyCodeFromName(std::string_view name);

}  // namespace Engine
