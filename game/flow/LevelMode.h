#pragma once

#include <vector>

#include "base/components/GameMode.h"
#include "engine/core/Ref.h"
#include "game/core/GameState.h"

class GameStateValue;
class Level;
class LevelGenerator;

namespace Engine {
class VirtualCamera;
template <class T>
class ClassBuilder;
}  // namespace Engine

namespace Tavik::Base {
class CameraSystem;
}  // namespace Tavik::Base

namespace Tavik::Events {
struct CameraTransitionEvent;
struct FlaskPicked;
}  // namespace Tavik::Events

// The game's one mode: entering it sets up the level of the saved level number, and from
// then on it turns the level's phases into screens and camera moves, and handles the steps
// that start from a button (take the order, retry, next level) and the mode's half of the
// flask pick. A won level (GameDone) moves the saved level number on and stores it at once;
// the next button then sets up the level of the new number. On the first level the hand
// hint shows from the first order until the order is taken. On entering, each plain virtual
// camera's field of view is adapted to the screen's shape; when the shape changes later (a
// rotation, a resized window) they are adapted again from the fields they had on entering.
class LevelMode : public Tavik::Base::GameMode {
 public:
  using Super = Tavik::Base::GameMode;

  void OnEnter() override;
  // Bound in content to a listener of the phase value: called with every new phase.
  void GameStateChangedHandler(GameState state);

  // The level set up last, or nullptr.
  Level* CurrentLevel() const;
  // The phase value set in content, or nullptr.
  const GameStateValue* Phase() const;
  // The vertical field of view (degrees) that keeps the horizontal view a camera of
  // `verticalFov` has at the aspect 0.8 on a screen of aspect `aspect` (width / height).
  static float AdaptedFieldOfView(float verticalFov, float aspect);

  static void Reflect(Engine::ClassBuilder<LevelMode>& c);

 protected:
  void OnDestroy() override;
  void Update() override;

 private:
  void PrepareScreens();
  void SetupLevel();
  void Restart();
  void LevelDone();
  void ShowHandHint();
  void TakeOrderClickedHandler();
  void FlaskPickedHandler(Tavik::Events::FlaskPicked& data);
  void CameraTransitionHandler(Tavik::Events::CameraTransitionEvent& data);
  // Adapts every plain camera from its field of view on entering to the screen as it is.
  void AdaptCameras();
  static void SetFov(Engine::VirtualCamera& camera, float fieldOfView);
  void SetPhase(GameState state) const;
  Tavik::Base::CameraSystem& Cameras() const;

  Engine::Ref<LevelGenerator> levelGenerator;  // set in content
  Engine::Ref<GameStateValue> gameState;       // set in content; shared with the level
  Engine::Ref<Level> level;
  Engine::Ref<Tavik::Base::CameraSystem> cameraSystem;  // found on entering
  bool handHintDue = false;  // until the first order of a first level is offered
  struct Lens {
    Engine::Ref<Engine::VirtualCamera> camera;
    float fieldOfView;  // as it was on entering
  };
  std::vector<Lens> lenses;
  int adaptedWidth = 0;  // the screen the cameras were adapted to last
  int adaptedHeight = 0;
};
