/*
 * Answers questions about the running game without changing it: which phase and level it is in,
 * and where things show on the screen. Attach must have succeeded before the phase or level is
 * asked for, as both go through the level mode it stores. The static queries need no attaching;
 * they work from the main camera or, for buttons, from the canvas. Points that must take a press
 * are also checked against the world's UI input, which tells what lies on top there.
 */
#include "game/autoplay/ShopView.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/CameraBlender.h"
#include "engine/camera/VirtualCameraBase.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiInput.h"
#include "game/core/GameStateValue.h"
#include "game/flow/Level.h"
#include "game/flow/LevelMode.h"
#include "game/flow/Main.h"

namespace {

// The UI input of the world a part of the game is in.
const Engine::UiInput* UiOf(const Engine::Component& part) {
  return part.GetSceneObject().GetWorld().FindService<Engine::UiInput>();
}

}  // namespace

// Can be called repeatedly until it succeeds; from then on the stored mode is kept and later calls
// return at once.
bool ShopView::Attach() {
  if (mode_) return true;
  const Main* main = Main::Existing();
  if (!main) return false;
  LevelMode* mode = nullptr;
  // A mode that has no phase object yet counts as not ready, because Phase() dereferences it
  // untested.
  if (!main->GameController().TryGetCurrentGameMode(mode) || !mode->Phase()) return false;
  mode_ = mode;
  return true;
}

GameState ShopView::Phase() const {
  return mode_->Phase()->Value();
}

Level* ShopView::CurrentLevel() const {
  return mode_->CurrentLevel();
}

// The point is written before the last test, so use it only when the result is true.
bool ShopView::ButtonPoint(const Engine::Button* button, Engine::Vector2& pixels) {
  if (!button || !button->IsClickable()) return false;
  const auto* rect = button->GetComponent<Engine::RectTransform>();
  const Engine::Canvas* canvas = rect ? rect->GetCanvas() : nullptr;
  if (!canvas || canvas->RenderMode() == Engine::CanvasRenderMode::WorldSpace) return false;
  const Engine::Rect shown = rect->ShownRect(rect->CanvasRect(), *canvas);
  // Half the size added to the corner gives the middle: a rect at (100, 40) sized 60 by 20 gives
  // (130, 50) on the canvas, which is then converted to pixels.
  pixels = canvas->CanvasToScreenPoint(Engine::Vector2{shown.x, shown.y} + shown.Size() * 0.5f);
  const Engine::UiInput* ui = UiOf(*button);
  // Comparing with the button found at that point rejects one that is covered by another. Without
  // a UI input no press could arrive, so that fails too.
  return ui && ui->ButtonAt(pixels) == button;
}

bool ShopView::Project(const Engine::Vector3& world, Engine::Vector2& pixels) {
  const Engine::Camera* camera = Engine::Camera::Main();
  if (!camera) return false;
  const Engine::Vector3 screen = camera->WorldToScreenPoint(world);
  pixels = {screen.x, screen.y};
  // The depth test is needed as well as the bounds, since a point behind the camera can still
  // project to coordinates within the screen.
  return screen.z > camera->NearClipPlane() && screen.x >= 0 && screen.y >= 0 &&
         screen.x <= static_cast<float>(Engine::Screen::Width()) &&
         screen.y <= static_cast<float>(Engine::Screen::Height());
}

bool ShopView::Reachable(const Engine::Vector3& world, Engine::Vector2& pixels) {
  if (!Project(world, pixels)) return false;
  // The main camera exists here, or Project would have failed. Unlike for a button, a missing UI
  // input is no obstacle: nothing can cover the shop then.
  const Engine::UiInput* ui = UiOf(*Engine::Camera::Main());
  return !ui || !ui->Raycast(pixels);
}

Engine::Vector3 ShopView::AimPoint(const Engine::SceneObject& object) {
  if (const auto* collider = object.GetComponentInChildren<Engine::Collider>())
    return collider->GetTransform().TransformPoint(collider->Center());
  return object.GetTransform().Position();
}

// Projects all eight corners and takes the upright rectangle around them, so a turned box gets a
// rectangle larger than its outline.
bool ShopView::ScreenRect(const Engine::BoxCollider& box, Engine::Rect& rect) {
  const Engine::Camera* camera = Engine::Camera::Main();
  if (!camera) return false;
  const Engine::Vector3 half = box.Size() * 0.5f;
  Engine::Vector2 low{0, 0}, high{0, 0};
  for (int corner = 0; corner < 8; ++corner) {
    // Each bit of the corner number picks a side on one axis: corner 5 is binary 101, giving +x,
    // -y, +z.
    const Engine::Vector3 local =
        box.Center() + Engine::Vector3{corner & 1 ? half.x : -half.x, corner & 2 ? half.y : -half.y,
                                       corner & 4 ? half.z : -half.z};
    const Engine::Vector3 screen =
        camera->WorldToScreenPoint(box.GetTransform().TransformPoint(local));
    if (screen.z <= camera->NearClipPlane()) return false;
    const Engine::Vector2 point{screen.x, screen.y};
    // The first corner replaces the starting zeros, which would otherwise stretch the rectangle to
    // the screen's origin.
    low = corner == 0 ? point : glm::min(low, point);
    high = corner == 0 ? point : glm::max(high, point);
  }
  rect = Engine::Rect::MinMaxRect(low.x, low.y, high.x, high.y);
  return true;
}

float ShopView::ScreenRadius(const Engine::SceneObject& object) {
  const Engine::Camera* camera = Engine::Camera::Main();
  const auto* collider = object.GetComponentInChildren<Engine::Collider>();
  if (!camera || !collider) return 0;
  const Engine::Vector3 scale = collider->GetTransform().LossyScale();
  // A sphere takes its largest axis scale: radius 0.5 under scale (1, 2, 1) reaches 1. Absolute
  // values keep mirrored, negative scales from shrinking it.
  const float largest = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
  float reach = 0;
  if (const auto* sphere = dynamic_cast<const Engine::SphereCollider*>(collider)) {
    reach = sphere->Radius() * largest;
  } else if (const auto* box = dynamic_cast<const Engine::BoxCollider*>(collider)) {
    // Box sides are scaled one by one before the longest is chosen: (2, 1, 1) under (1, 3, 1)
    // becomes (2, 3, 1), a reach of 1.5. Other collider kinds keep a reach of 0.
    const Engine::Vector3 size = box->Size() * scale;
    reach = 0.5f * std::max({std::abs(size.x), std::abs(size.y), std::abs(size.z)});
  }
  const Engine::Vector3 aim = AimPoint(object);
  // Stepping along the camera's right keeps the second point at the same depth, so the reach is
  // not foreshortened.
  const Engine::Vector3 beside = aim + camera->GetTransform().Right() * reach;
  const Engine::Vector3 a = camera->WorldToScreenPoint(aim), b = camera->WorldToScreenPoint(beside);
  return glm::length(Engine::Vector2{b.x - a.x, b.y - a.y});
}

bool ShopView::ViewSettled() {
  const Engine::Camera* camera = Engine::Camera::Main();
  const auto* blender = camera ? camera->GetComponent<Engine::CameraBlender>() : nullptr;
  // Without a main camera or a blender there is no blend to wait for, which counts as settled.
  return !blender || !blender->IsBlending();
}
