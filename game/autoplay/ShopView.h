#pragma once

#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"
#include "game/core/GameState.h"

class Level;
class LevelMode;

namespace Engine {
class BoxCollider;
class Button;
class SceneObject;
struct Rect;
}  // namespace Engine

// What the built-in player sees of the game, read without changing anything: the level mode
// and its phase once the main scene runs, where a button or a point of the shop shows on the
// screen and whether a press there would reach it, and whether the view has come to rest.
class ShopView {
 public:
  // Finds the level mode of the running Main; false while there is none (still loading).
  bool Attach();
  GameState Phase() const;
  Level* CurrentLevel() const;

  // The middle of a button in pixels, when a press there would reach it now: shown,
  // clickable and the topmost button at that point.
  static bool ButtonPoint(const Engine::Button* button, Engine::Vector2& pixels);
  // Where a world point shows, in pixels, when it is on the screen in front of the camera.
  static bool Project(const Engine::Vector3& world, Engine::Vector2& pixels);
  // The same, when a press there would reach the shop: not over the user interface.
  static bool Reachable(const Engine::Vector3& world, Engine::Vector2& pixels);
  // Where a press aims for an object: the centre of its first collider (on it or below it),
  // else its position.
  static Engine::Vector3 AimPoint(const Engine::SceneObject& object);
  // The rectangle a box shows in on the screen, in pixels; false when part of it is not in
  // front of the camera.
  static bool ScreenRect(const Engine::BoxCollider& box, Engine::Rect& rect);
  // How far an object reaches from its aim point on the screen, in pixels: the size of its
  // first collider (a sphere's radius, half a box's longest side) as it shows; 0 without one.
  static float ScreenRadius(const Engine::SceneObject& object);
  // Whether the main camera rests on its virtual camera (no blend under way).
  static bool ViewSettled();

 private:
  Engine::Ref<LevelMode> mode_;
};
