#pragma once

#include "base/ui/BasePanel.h"
#include "engine/animation/AnimationController.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

// A hand picture that follows the pointer over the user interface, showing a press while
// the pointer is held ("Pressed", a bool of the hand's animation controller). The hand lies
// under the pointer all the time, so its pictures are made to catch no pointer when the
// overlay wakes: every press goes to what is drawn below it.
class HandOverlay final : public Tavik::Base::BasePanel {
 public:
  using Super = Tavik::Base::BasePanel;
  static void Reflect(Engine::ClassBuilder<HandOverlay>& c);

 protected:
  void Wake() override;
  // Takes the UI manager's camera and canvas.
  void FirstFrame() override;
  // Puts the hand on the canvas plane under the pointer.
  void Update() override;

 private:
  Engine::Ref<Engine::AnimationController> hand;
  Engine::Ref<Engine::Camera> uiCam;
  Engine::Ref<Engine::Canvas> uiCanvas;
};
