#include "engine/core/InputState.h"

namespace Engine {

void InputState::PressPrimary() {
  if (!primaryHeld_) primaryPressed_ = true;
  primaryHeld_ = true;
}

void InputState::ReleasePrimary() {
  if (primaryHeld_) primaryReleased_ = true;
  primaryHeld_ = false;
}

void InputState::PressKey(KeyCode key) {
  if (!held_.test(Index(key))) pressed_.set(Index(key));
  held_.set(Index(key));
}

void InputState::ReleaseKey(KeyCode key) {
  if (held_.test(Index(key))) released_.set(Index(key));
  held_.reset(Index(key));
}

void InputState::EndFrame() {
  primaryPressed_ = primaryReleased_ = false;
  pressed_.reset();
  released_.reset();
}

}  // namespace Engine
