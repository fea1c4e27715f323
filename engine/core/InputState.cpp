/*
 * Turns presses and releases into held state plus flags for the frame in which that state changed,
 * telling the listener of every call, even one that changes nothing.
 */
#include "engine/core/InputState.h"

namespace Engine {

void InputState::SetPointerPosition(const Vector2& pixels) {
  pointer_ = pixels;
  if (listener_) listener_->PointerMoved(pixels);
}

void InputState::PressPrimary() {
  if (listener_) listener_->PrimaryPressed();
  // Must read primaryHeld_ before it is set below: a repeated press while held is not a new one.
  if (!primaryHeld_) primaryPressed_ = true;
  primaryHeld_ = true;
}

void InputState::ReleasePrimary() {
  if (listener_) listener_->PrimaryReleased();
  if (primaryHeld_) primaryReleased_ = true;
  primaryHeld_ = false;
}

void InputState::PressKey(KeyCode key) {
  if (listener_) listener_->KeyPressed(key);
  if (!held_.test(Index(key))) pressed_.set(Index(key));
  held_.set(Index(key));
}

void InputState::ReleaseKey(KeyCode key) {
  if (listener_) listener_->KeyReleased(key);
  if (held_.test(Index(key))) released_.set(Index(key));
  held_.reset(Index(key));
}

// Held state is left alone, so a key kept down still reads as held next frame, but not as newly
// pressed.
void InputState::EndFrame() {
  primaryPressed_ = primaryReleased_ = false;
  pressed_.reset();
  released_.reset();
}

}  // namespace Engine
