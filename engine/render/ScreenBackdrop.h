#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"

namespace Engine {

template <class T>
class ClassBuilder;

// The picture a window shows around the game where its shape leaves room (a landscape
// window's sides, a very tall one's top and bottom), scaled to cover the window without
// stretching. While active and enabled it is the world's backdrop; without one the room
// stays black.
// Content: {"type": "ScreenBackdrop", "picture": {"asset": "BackdropTexture"}}.
class ScreenBackdrop : public Behaviour {
 public:
  using Super = Behaviour;
  const Texture2D* Picture() const { return picture_.Get(); }

  static void Reflect(ClassBuilder<ScreenBackdrop>& c);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Ref<Texture2D> picture_;
};

}  // namespace Engine
