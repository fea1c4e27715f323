#pragma once

#include <cstdint>
#include <vector>

#include "base/components/GameMode.h"
#include "engine/core/Ref.h"
#include "game/core/GameState.h"

class GameStateValue;
class Level;
class LevelGenerator;
class SaveGameManager;

namespace Engine {
class VirtualCamera;
template <class T>
class ClassBuilder;
}  // namespace Engine

namespace Tavik::Base {
class CameraSystem;
}  // namespace Tavik::Base

namespace Tavik::Events {
struct BackToMapClicked;
struct CameraTransitionEvent;
struct FlaskPicked;
struct PlayDayAgainClicked;
}  // namespace Tavik::Events

// The game's one mode: entering it shows the map of days, or, in content without one, sets up
// the level of the saved level number; from then on it turns the level's phases into screens
// and camera moves, and handles the steps that start from a button (a day on the map, the
// day's card, take the order, retry, next level, the pause panel's replay and map) and the
// mode's half of the flask pick. Each level is a day, numbered on from the saved one; where
// the content has a day's card, it is shown before the first customer comes in. A won day
// (GameDone) keeps its best stars and, unless it was a replay of a day already won, moves
// the saved level number on; both are stored at once. The next button then sets up the day
// after it. The first time the last day of the list is won the win panel celebrates, once.
// Each day starts the guide, which on the first day shows every step. On entering, each plain
// virtual camera's field of view is adapted to the screen's shape; when the shape changes later
// (a rotation, a resized window) they are adapted again from the fields they had on entering.
class LevelMode : public Tavik::Base::GameMode {
 public:
  using Super = Tavik::Base::GameMode;

  void OnEnter() override;
  // Bound in content to a listener of the phase value: called with every new phase.
  void GameStateChangedHandler(GameState state);

  // The level set up last, or nullptr.
  Level* CurrentLevel() const;
  // The number of the day being played (or last played), counting from 1.
  int32_t Day() const { return day; }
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
  // Sets up day `number` in place of the level there is.
  void PlayDay(int32_t number);
  void NextDay();
  void ShowMap();
  void DayChosen();
  void CloseLevel();
  void ShowDayCard();
  void StartDay();
  void PlayDayAgainHandler(Tavik::Events::PlayDayAgainClicked& data);
  void BackToMapHandler(Tavik::Events::BackToMapClicked& data);
  // Whether the day won now is the last of the list, played the first time through, and the
  // celebration after it was not yet shown.
  bool CelebrationDue(const SaveGameManager& save) const;
  SaveGameManager& Save() const;
  LevelGenerator& Generator() const;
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
  int32_t day = 1;  // the day set up last
  struct Lens {
    Engine::Ref<Engine::VirtualCamera> camera;
    float fieldOfView;  // as it was on entering
  };
  std::vector<Lens> lenses;
  int adaptedWidth = 0;  // the screen the cameras were adapted to last
  int adaptedHeight = 0;
};
