/*
 * Answers each query from the current world's InputState; nothing is cached here, so a change of
 * current world shows at the next call.
 */
#include "engine/core/Input.h"

#include "engine/core/World.h"

namespace Engine {

static const InputState& InputNow() {
  return World::Current().GetInput();
}

Vector2 Input::PointerPosition() {
  return InputNow().PointerPosition();
}
bool Input::GetPrimaryButton() {
  return InputNow().PrimaryHeld();
}
bool Input::GetPrimaryButtonDown() {
  return InputNow().PrimaryPressedThisFrame();
}
// Can be true together with GetPrimaryButtonDown, when a press and its release are both fed before
// one frame.
bool Input::GetPrimaryButtonUp() {
  return InputNow().PrimaryReleasedThisFrame();
}
bool Input::GetKey(KeyCode key) {
  return InputNow().KeyHeld(key);
}
bool Input::GetKeyDown(KeyCode key) {
  return InputNow().KeyPressedThisFrame(key);
}
bool Input::GetKeyUp(KeyCode key) {
  return InputNow().KeyReleasedThisFrame(key);
}

}  // namespace Engine
