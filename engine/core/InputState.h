#pragma once

#include <bitset>

#include "engine/core/InputListener.h"
#include "engine/core/KeyCode.h"
#include "engine/math/MathTypes.h"

namespace Engine {

// What the pointer and the keys do, fed by the window, the tests or the self-playing bot
// before each frame. "This frame" flags hold for the next Step and are cleared after it.
class InputState {
 public:
  void SetPointerPosition(const Vector2& pixels);
  void PressPrimary();
  void ReleasePrimary();
  void PressKey(KeyCode key);
  void ReleaseKey(KeyCode key);

  Vector2 PointerPosition() const { return pointer_; }
  bool PrimaryHeld() const { return primaryHeld_; }
  bool PrimaryPressedThisFrame() const { return primaryPressed_; }
  bool PrimaryReleasedThisFrame() const { return primaryReleased_; }
  bool KeyHeld(KeyCode key) const { return held_.test(Index(key)); }
  bool KeyPressedThisFrame(KeyCode key) const { return pressed_.test(Index(key)); }
  bool KeyReleasedThisFrame(KeyCode key) const { return released_.test(Index(key)); }

  // Called by the world at the end of every frame.
  void EndFrame();

  // Told every call above as it is made (nullptr: none); the caller keeps it alive.
  void SetListener(InputListener* listener) { listener_ = listener; }
  InputListener* Listener() const { return listener_; }

 private:
  static size_t Index(KeyCode key) { return static_cast<size_t>(key); }
  static constexpr size_t kKeys = static_cast<size_t>(KeyCode::Count);

  Vector2 pointer_{0, 0};
  bool primaryHeld_ = false;
  bool primaryPressed_ = false;
  bool primaryReleased_ = false;
  std::bitset<kKeys> held_, pressed_, released_;
  InputListener* listener_ = nullptr;
};

}  // namespace Engine
