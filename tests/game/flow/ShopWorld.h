#pragma once

#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "base/components/CameraSystem.h"
#include "base/core/ClassName.h"
#include "engine/camera/VirtualCameraBase.h"
#include "engine/content/ClassBuilder.h"
#include "engine/content/ContentLoader.h"
#include "engine/content/Scenes.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "game/core/GameState.h"
#include "game/core/GameStateValue.h"
#include "game/save/SaveGameManager.h"
#include "game/flow/Level.h"
#include "game/flow/LevelMode.h"
#include "game/flow/Main.h"
#include "game/ui/CustomerOverlay.h"
#include "game/ui/DayCardPanel.h"
#include "game/ui/DayMapPanel.h"
#include "game/ui/GameOverPanel.h"
#include "game/ui/MixPotionOverlay.h"
#include "game/ui/OrderOverlay.h"
#include "testkit/TempDataDir.h"
#include "tests/game/ui/ScreensWorld.h"

namespace Testing {

// A change the watcher saw, with the game time it was first seen at.
struct Sighting {
  std::string what;
  double time;
};

// Notes, after every frame's update, routines, tweens and animation, the camera the camera
// system switched to and the screens on show, each time one of them changes.
class ShopWatcher : public Engine::Behaviour {
 public:
  using Super = Engine::Behaviour;

  std::vector<std::string> Cameras() const { return Names(cameras); }
  const std::vector<Sighting>& CameraSightings() const { return cameras; }
  std::vector<std::string> Screens() const { return Names(screens); }

  const Tavik::Base::CameraSystem* system = nullptr;

 protected:
  void AfterUpdate() override {
    if (!system) return;  // the shop is not open yet
    Tavik::Base::UiManager& ui = *Tavik::Base::UiManager::Instance();
    NoteChange(cameras, ActiveCamera());
    std::string shown = ui.GetCurrentPanel() ? ClassName(*ui.GetCurrentPanel()) : "";
    if (ui.IsOverlayActive<CustomerOverlay>()) shown += "+CustomerOverlay";
    if (ui.IsOverlayActive<OrderOverlay>()) shown += "+OrderOverlay";
    NoteChange(screens, shown);
  }

 private:
  // The camera the system switched to (the blender follows it at the end of the frame).
  std::string ActiveCamera() const {
    for (const Engine::Ref<Engine::VirtualCameraBase>& camera : system->GetCameras()) {
      if (camera->GetSceneObject().ActiveSelf()) return camera->Name();
    }
    return "";
  }
  static std::string ClassName(const Tavik::Base::BasePanel& panel) {
    return Tavik::Base::ClassName(typeid(panel));
  }
  static void NoteChange(std::vector<Sighting>& seen, const std::string& now) {
    if (seen.empty() || seen.back().what != now) seen.push_back({now, Engine::Time::Now()});
  }
  static std::vector<std::string> Names(const std::vector<Sighting>& seen) {
    std::vector<std::string> names;
    for (const Sighting& s : seen)
      names.push_back(s.what);
    return names;
  }
  std::vector<Sighting> cameras;
  std::vector<Sighting> screens;
};

// One phase as the phase value announced it, with the frame and game time it came in.
struct PhaseNote {
  GameState phase;
  int64_t frame;
  double time;
  double unscaledTime;
};

// A shop loaded from a content folder, its scene "Main" as the game's loading scene loads it,
// and driven through the pointer only. The scene brings its own main camera (with its blender),
// so the fixture's camera goes and the pointer aims through the scene's.
//
// By default it is the shop of the test content (tests/game/flow/content): Main with the level
// mode and its four cameras, the save-game manager, the UI with every screen, and two levels:
// level 1 with three knights and three flasks, level 2 with one knight and two flasks. Each
// level has eight herbs (X of strength 30, Y of strength 40, in turns; the label grows 1 bar,
// or strength 100, a second), a cauldron and flasks of size 2. Its main camera looks along +z
// from the origin, as every virtual camera does, so the shop's objects stay where the pointer
// finds them.
class ShopWorld : public ScreensWorld {
 protected:
  static constexpr float kStep = 0.02f;

  explicit ShopWorld(const std::string& folder = "tests/game/flow/content") {
    Engine::Object::DestroyNow(camera->GetSceneObject());
    camera = nullptr;
    Engine::RegisterClass<ShopWatcher>();
    watcher = &Create("Watcher").AddComponent<ShopWatcher>();
    for (const Engine::ContentProblem& problem :
         Engine::ContentLoader::LoadFolder(world, SourcePath(folder)))
      ADD_FAILURE() << problem.ToString();
    Phase().AddListener(Engine::Callback<GameState>(this, &ShopWorld::Note));
  }

  // A path below the source tree.
  static std::string SourcePath(const std::string& relative) {
    const char* source = std::getenv("POTION_SOURCE_DIR");
    return std::string(source ? source : ".") + "/" + relative;
  }

  // Opens the shop on this saved level and runs Main's first frame; on a map of days it then
  // chooses the day reached, unless told not to.
  void Open(int level = 1, bool chooseDay = true) {
    if (!Engine::Scenes::Load("Main", false)) throw std::logic_error("no scene Main");
    camera = Engine::Camera::Main();
    ui = &Tavik::Base::UiManager::Instance()->GetSceneObject();
    watcher->system = Main::Instance()
                          ->GetTransform()
                          .Find("LevelMode/Cameras")
                          ->GetSceneObject()
                          .GetComponent<Tavik::Base::CameraSystem>();
    for (int done = 1; done < level; ++done)
      SaveGameManager::Instance()->OnLevelDone();
    Step(1, frameStep);
    if (chooseDay) OpenTheDay();
  }

  // In content with a map of days and a day's card, chooses the day reached on the map and
  // taps the card away, as a player does; in content without them there is nothing to do.
  void OpenTheDay() {
    const Tavik::Base::UiManager& screens = *Tavik::Base::UiManager::Instance();
    if (const DayMapPanel* map = screens.GetCurrentPanelAs<DayMapPanel>())
      Tap(map->NextDayButton()->GetSceneObject());
    if (const DayCardPanel* card = screens.GetCurrentPanelAs<DayCardPanel>())
      Tap(card->StartButton()->GetSceneObject());
  }

  GameStateValue& Phase() { return dynamic_cast<GameStateValue&>(*world.FindAsset("GameState")); }
  LevelMode& Mode() const { return Main::Instance()->GameController().GetGameMode<LevelMode>(); }
  Level& CurrentLevel() const { return *Mode().CurrentLevel(); }
  Engine::SceneObject& Part(const std::string& path) const {
    Engine::Transform* found = CurrentLevel().GetTransform().Find(path);
    if (!found) throw std::logic_error("nothing at " + path);
    return found->GetSceneObject();
  }
  // The button at that path below screen T, or else of that name anywhere on it (a screen may
  // hold its buttons in a child laid over the safe area).
  template <class T>
  Engine::SceneObject& Button(const std::string& name) const {
    if (Engine::Transform* found = Screen<T>().GetTransform().Find(name))
      return found->GetSceneObject();
    for (Engine::Button* button :
         Screen<T>().template GetComponentsInChildren<Engine::Button>(true))
      if (button->GetSceneObject().Name() == name) return button->GetSceneObject();
    throw std::logic_error("no button " + name);
  }

  bool StepUntilPhase(GameState phase, double maxSeconds = 10) {
    return StepUntil([&] { return Phase().Value() == phase; }, maxSeconds, frameStep);
  }
  std::vector<GameState> PhasesSeen() const {
    std::vector<GameState> phases;
    for (const PhaseNote& note : notes)
      phases.push_back(note.phase);
    return phases;
  }
  // When `phase` was last announced; a failure when it never was.
  PhaseNote Last(GameState phase) const {
    for (auto note = notes.rbegin(); note != notes.rend(); ++note) {
      if (note->phase == phase) return *note;
    }
    ADD_FAILURE() << "phase " << static_cast<int>(phase) << " never came";
    return {phase, -1, -1, -1};
  }

  // Where the pointer finds a point of the shop, in pixels.
  Engine::Vector2 PixelsAt(const Engine::Vector3& point) const {
    const Engine::Vector3 screen = camera->WorldToScreenPoint(point);
    return {screen.x, screen.y};
  }
  void TapShop(const std::string& path) { Tap(PixelsAt(Part(path).GetTransform().Position())); }

  // Takes the order: waits for the button and taps it.
  void TakeOrder() {
    ASSERT_TRUE(StepUntilPhase(GameState::TakeOrder));
    Tap(Button<CustomerOverlay>("TakeOrder"));
  }
  // Picks a flask up from the counter by tapping it, and waits until the label over the
  // cauldron counts what goes in.
  void PickFlask(const std::string& flask) {
    ASSERT_EQ(Phase().Value(), GameState::PickFlask);
    TapShop(flask);
    ASSERT_TRUE(StepUntil([&] { return Part("Label/Counter").ActiveInHierarchy(); }, 2, frameStep));
  }
  // Picks the herb up and holds it above the cauldron for a few frames.
  void HoldOverCauldron(const std::string& herb) {
    Press(PixelsAt(Part(herb).GetTransform().Position()));
    PointAt(PixelsAt(aboveCauldron));
    Step(5, frameStep);
  }
  // Lets the held herb go above the cauldron and waits until the cauldron has taken it.
  void LetGo(const std::string& herb, size_t before) {
    Release(PixelsAt(aboveCauldron));
    ASSERT_TRUE(
        StepUntil([&] { return CurrentLevel().IngredientsAdded().size() > before; }, 2, frameStep))
        << herb << " did not go in";
  }
  void DropIn(const std::string& herb) {
    const size_t before = CurrentLevel().IngredientsAdded().size();
    HoldOverCauldron(herb);
    LetGo(herb, before);
  }
  // Presses mix once the button is offered.
  void Mix() {
    ASSERT_TRUE(StepUntilPhase(GameState::AllIngredientsAdded));
    Tap(Button<MixPotionOverlay>("Mix"));
  }
  // Serves the customer at the counter with this flask and these two herbs, up to the mix.
  void Serve(const std::string& flask, const std::string& first, const std::string& second) {
    TakeOrder();
    PickFlask(flask);
    DropIn(first);
    DropIn(second);
    Mix();
  }

  // The frame time the helpers step by.
  float frameStep = kStep;
  // Where a herb is let go to fall into the cauldron.
  Engine::Vector3 aboveCauldron{0, 0.5f, 6};
  ShopWatcher* watcher = nullptr;
  TempDataDir data;
  std::vector<PhaseNote> notes;

 private:
  void Note(GameState phase) {
    notes.push_back(
        {phase, Engine::Time::FrameCount(), Engine::Time::Now(), Engine::Time::UnscaledNow()});
  }
};

}  // namespace Testing
