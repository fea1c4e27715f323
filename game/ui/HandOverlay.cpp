/*
 * Moves a hand picture to the pointer each frame and tells its animation whether the pointer is
 * held. Update uses the camera and canvas stored by FirstFrame without checking them, so
 * FirstFrame has to run first.
 */
#include "game/ui/HandOverlay.h"

#include <string>

#include "base/ui/UiManager.h"
#include "engine/content/ClassBuilder.h"
#include "engine/core/World.h"
#include "engine/ui/Graphic.h"
#include "game/core/Required.h"

namespace {

const std::string kPressed = "Pressed";

}  // namespace

void HandOverlay::Reflect(Engine::ClassBuilder<HandOverlay>& c) {
  c.Field("hand", &HandOverlay::hand);
}

void HandOverlay::Wake() {
  for (Engine::Graphic* picture : hand->GetComponentsInChildren<Engine::Graphic>(true))
    picture->SetRaycastTarget(false);
}

void HandOverlay::FirstFrame() {
  Tavik::Base::UiManager& ui = Required(Tavik::Base::UiManager::Instance(), *this, "no UiManager");
  uiCam = ui.Camera();
  uiCanvas = ui.Canvas();
}

void HandOverlay::Update() {
  const Engine::InputState& input = GetSceneObject().GetWorld().GetInput();
  const Engine::Vector2 pointer = input.PointerPosition();
  // A screen position has no depth of its own; the canvas's plane distance supplies it.
  hand->GetTransform().SetPosition(
      uiCam->ScreenToWorldPoint(Engine::Vector3{pointer.x, pointer.y, uiCanvas->PlaneDistance()}));
  hand->SetBool(kPressed, input.PrimaryHeld());
}
