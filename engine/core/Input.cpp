#include "engine/core/Input.h"

#include "engine/core/World.h"

namespace Engine {

static const InputState& State() {
  return World::Current().GetInput();
}

Vector2 Input::PointerPosition() {
  return State().PointerPosition();
}
bool Input::GetPrimaryButton() {
  return State().PrimaryHeld();
}
bool Input::GetPrimaryButtonDown() {
  return State().PrimaryPressedThisFrame();
}
bool Input::GetPrimaryButtonUp() {
  return State().PrimaryReleasedThisFrame();
}
bool Input::GetKey(KeyCode key) {
  return State().KeyHeld(key);
}
bool Input::GetKeyDown(KeyCode key) {
  return State().KeyPressedThisFrame(key);
}
bool Input::GetKeyUp(KeyCode key) {
  return State().KeyReleasedThisFrame(key);
}

}  // namespace Engine
