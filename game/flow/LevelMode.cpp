#include "game/flow/LevelMode.h"

#include <cmath>
#include <limits>

#include "base/components/CameraSystem.h"
#include "base/events/CameraTransitionEvent.h"
#include "base/events/CentralBus.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/content/ClassBuilder.h"
#include "engine/content/Instantiate.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "game/core/Events.h"
#include "game/core/GameStateValue.h"
#include "game/core/Required.h"
#include "game/save/SaveGameManager.h"
#include "game/flow/Level.h"
#include "game/flow/LevelGenerator.h"
#include "game/flow/Screens.h"
#include "game/ui/CurrencyCounterOverlay.h"
#include "game/ui/CustomerOverlay.h"
#include "game/ui/DayCardPanel.h"
#include "game/ui/DayMapPanel.h"
#include "game/ui/GameDonePanel.h"
#include "game/ui/GameOverPanel.h"
#include "game/ui/Guide.h"
#include "game/ui/HandOverlay.h"
#include "game/ui/IngamePanel.h"
#include "game/ui/MixPotionOverlay.h"
#include "game/ui/OrderOverlay.h"
#include "game/ui/PickFlaskOverlay.h"

namespace {

using Bus = Tavik::Events::CentralBus;
using Tavik::Events::BackToMapClicked;
using Tavik::Events::CameraTransitionEvent;
using Tavik::Events::FlaskPicked;
using Tavik::Events::PlayDayAgainClicked;

// The aspect (width / height) whose horizontal view every camera keeps.
constexpr float kDesignAspect = 0.8f;
// Degrees in one radian: dividing by it gives radians for the trigonometry, multiplying turns the
// result back.
constexpr float kDegrees = 57.29577951308232f;

// Why the attempt at `level` is over: the herbs ran out, or else the coins fell short of its
// goal; a level without a goal ends with the day.
GameOverPanel::Why WhyOver(const Level* level) {
  using Why = GameOverPanel::Why;
  if (level && level->RanOutOfIngredients()) return Why::OutOfIngredients;
  return level && level->CoinGoal() > 0 ? Why::CoinsShort : Why::DayOver;
}

OrderOverlay& Order(const Engine::Object& owner) {
  return Required(Screens().GetOverlay<OrderOverlay>(), owner, "no OrderOverlay shown");
}

}  // namespace

void LevelMode::Reflect(Engine::ClassBuilder<LevelMode>& c) {
  c.Field("levelGenerator", &LevelMode::levelGenerator)
      .Field("gameState", &LevelMode::gameState)
      .Method("GameStateChangedHandler", &LevelMode::GameStateChangedHandler);
}

void LevelMode::OnEnter() {
  Super::OnEnter();
  cameraSystem = GetComponentInChildren<Tavik::Base::CameraSystem>();
  Bus::Subscribe<&LevelMode::CameraTransitionHandler>(*this, 0);
  Bus::Subscribe<&LevelMode::PlayDayAgainHandler>(*this, 0);
  Bus::Subscribe<&LevelMode::BackToMapHandler>(*this, 0);
  day = Save().Level();
  if (Screens().HasScreen<DayMapPanel>()) {
    ShowMap();
  } else {
    SetupLevel();
  }
  lenses.clear();
  for (const Engine::Ref<Engine::VirtualCameraBase>& camera : Cameras().GetCameras()) {
    if (auto* plain = dynamic_cast<Engine::VirtualCamera*>(camera.Get()))
      lenses.push_back({Engine::Ref<Engine::VirtualCamera>(plain), plain->Lens().fieldOfView});
  }
  AdaptCameras();
}

void LevelMode::Update() {
  if (Engine::Screen::Width() != adaptedWidth || Engine::Screen::Height() != adaptedHeight)
    AdaptCameras();
}

void LevelMode::AdaptCameras() {
  adaptedWidth = Engine::Screen::Width();
  adaptedHeight = Engine::Screen::Height();
  for (const Lens& lens : lenses) {
    if (Engine::VirtualCamera* camera = lens.camera.Get()) SetFov(*camera, lens.fieldOfView);
  }
}

// The mode lives as long as the game; a world torn down with it leaves nothing on the bus.
void LevelMode::OnDestroy() {
  Bus::Unsubscribe<&LevelMode::CameraTransitionHandler>(*this);
  Bus::Unsubscribe<&LevelMode::FlaskPickedHandler>(*this);
  Bus::Unsubscribe<&LevelMode::PlayDayAgainHandler>(*this);
  Bus::Unsubscribe<&LevelMode::BackToMapHandler>(*this);
}

// Every screen a day may show is made before it starts, so that no frame of the day makes one.
void LevelMode::PrepareScreens() {
  Tavik::Base::UiManager& ui = Screens();
  ui.Prepare<PickFlaskOverlay>();
  ui.Prepare<MixPotionOverlay>();
  ui.Prepare<CustomerOverlay>();
  ui.Prepare<OrderOverlay>();
  ui.Prepare<CurrencyCounterOverlay>();
  ui.Prepare<GameOverPanel>();
  ui.Prepare<GameDonePanel>();
}

void LevelMode::SetupLevel() {
  SetPhase(GameState::Start);
  Screens().ShowPanel<IngamePanel>();
  Level& fab = Generator().GetLevelFab(day);
  PrepareScreens();
  level = &Engine::Instantiate(fab, &GetTransform(), Engine::Vector3{0, 0, 0},
                               Engine::IdentityRotation());
  Required(Screens().ShowOverlay<Guide>(), *this, "no Guide")
      .StartDay(level->GetSceneObject(), day == 1);
  if (Screens().HasScreen<DayCardPanel>()) ShowDayCard();
}

// The customers wait outside until the card is tapped or its time is up.
void LevelMode::ShowDayCard() {
  level->KeepDoorShut();
  DayCardPanel& card = Required(Screens().ShowPanel<DayCardPanel>(), *this, "no DayCardPanel");
  card.ShowDay(day, level->DayName(), level->CoinGoal(), level->CustomersLeft());
  AddUniqueAutoEventListener(card.OnStart(), Engine::Callback<>(this, &LevelMode::StartDay));
}

void LevelMode::StartDay() {
  Screens().ShowPanel<IngamePanel>();
  if (Level* current = level.Get()) current->OpenDoor();
}

void LevelMode::Restart() {
  PlayDay(day);
}

void LevelMode::PlayDay(int32_t number) {
  CloseLevel();
  day = number;
  SetupLevel();
}

void LevelMode::NextDay() {
  PlayDay(day < std::numeric_limits<int32_t>::max() ? day + 1 : day);
}

// Whatever the level was doing, nothing of it stays on the screens or the bus.
void LevelMode::CloseLevel() {
  if (Level* old = level.Get()) Engine::Object::Destroy(old->GetSceneObject());
  level = nullptr;
  Bus::Unsubscribe<&LevelMode::FlaskPickedHandler>(*this);
  Screens().HideAllOverlays();
}

// Every day of the list with its stars; those up to the one reached are open.
void LevelMode::ShowMap() {
  CloseLevel();
  SetPhase(GameState::Start);
  const SaveGameManager& save = Save();
  const LevelGenerator& days = Generator();
  DayMapPanel& map = Required(Screens().ShowPanel<DayMapPanel>(), *this, "no DayMapPanel");
  for (int32_t listed = 1; listed <= days.Count(); ++listed)
    map.ShowDay(listed, save.BestStars(listed), listed <= save.Level());
  map.HideDaysAfter(days.Count());
  map.ShowNextDay(save.Level(), days.GetLevelFab(save.Level()).DayName());
  AddUniqueAutoEventListener(map.OnChosen(), Engine::Callback<>(this, &LevelMode::DayChosen));
}

void LevelMode::DayChosen() {
  const DayMapPanel* map = Screens().GetCurrentPanelAs<DayMapPanel>();
  if (map && map->Chosen() >= 1) PlayDay(map->Chosen());
}

void LevelMode::PlayDayAgainHandler(PlayDayAgainClicked& /*data*/) {
  if (level) PlayDay(day);
}

void LevelMode::BackToMapHandler(BackToMapClicked& /*data*/) {
  if (Screens().HasScreen<DayMapPanel>()) ShowMap();
}

void LevelMode::TakeOrderClickedHandler() {
  Tavik::Base::UiManager& ui = Screens();
  ui.HideOverlay<CustomerOverlay>();
  Cameras().BlendTo("PickFlaskCam");
  SetPhase(GameState::PickFlask);
  Order(*this).HideOrder();
  ui.ShowPanel<PickFlaskOverlay>();
  // No raise runs here, so the level's handler creates the pick input before the next line;
  // the level's own FlaskPicked handler was subscribed earlier and so runs before this one.
  Bus::Raise(Tavik::Events::PickFlaskStarted{});
  Bus::Subscribe<&LevelMode::FlaskPickedHandler>(*this, 0);
}

void LevelMode::FlaskPickedHandler(FlaskPicked& /*data*/) {
  Bus::Unsubscribe<&LevelMode::FlaskPickedHandler>(*this);
  // Replaces the FillFlask phase that the level's handler has just set for the same event, which
  // lets Level::Update begin watching the brew.
  SetPhase(GameState::MixPotion);
  Cameras().BlendTo("MixPotionCam");
  Screens().ShowPanel<MixPotionOverlay>();
  Order(*this).ShowAfterFlaskPick();
  // Raised inside the FlaskPicked raise: the bus runs it once every pick handler has run.
  Bus::Raise(Tavik::Events::MixingStarted{});
}

void LevelMode::GameStateChangedHandler(GameState state) {
  Tavik::Base::UiManager& ui = Screens();
  switch (state) {
    case GameState::CustomerEnter: {
      CameraTransitionEvent transition;
      transition.camera = "CustomerCam";
      transition.transition = CameraTransitionEvent::Transition::Blend;
      Bus::Raise(transition);
      break;
    }
    case GameState::TakeOrder: {
      ui.ShowPanel<IngamePanel>();
      CustomerOverlay& customer =
          Required(ui.ShowOverlay<CustomerOverlay>(), *this, "no CustomerOverlay");
      ui.PushOverlayToFront<HandOverlay>();
      ui.PushOverlayToFront<Guide>();
      AddUniqueAutoEventListener(customer.TakeOrderClicked(),
                                 Engine::Callback<>(this, &LevelMode::TakeOrderClickedHandler));
      break;
    }
    case GameState::GameOver: {
      GameOverPanel& panel = Required(ui.ShowPanel<GameOverPanel>(), *this, "no GameOverPanel");
      panel.ShowWhy(WhyOver(level.Get()));
      if (const Level* lost = level.Get()) panel.ShowCoins(lost->Coins(), lost->CoinGoal());
      AddUniqueAutoEventListener(panel.OnRetryClicked(),
                                 Engine::Callback<>(this, &LevelMode::Restart));
      break;
    }
    case GameState::GameDone:
      LevelDone();
      break;
    default:
      break;
  }
}

// Stored at once: a won level is not lost to a crash or a killed app before the next pause. A
// day played again after it was won moves nothing on: only the day reached does.
void LevelMode::LevelDone() {
  SaveGameManager& save = Save();
  const Level& won = Required(level, *this, "no level");
  const int32_t stars = won.Stars().Earned(true, won.Coins());
  save.RecordStars(Generator().DayOf(day), stars);
  const bool celebrate = CelebrationDue(save);
  if (celebrate) save.MarkCelebrated();
  if (day == save.Level()) save.OnLevelDone();
  save.Store();
  GameDonePanel& panel = Required(Screens().ShowPanel<GameDonePanel>(), *this, "no GameDonePanel");
  panel.ShowResult(won.Coins(), won.CoinGoal(), stars, celebrate);
  AddUniqueAutoEventListener(panel.OnNextClicked(), Engine::Callback<>(this, &LevelMode::NextDay));
}

bool LevelMode::CelebrationDue(const SaveGameManager& save) const {
  return day == Generator().Count() && !save.Celebrated();
}

SaveGameManager& LevelMode::Save() const {
  return Required(SaveGameManager::Instance(), *this, "no SaveGameManager");
}

LevelGenerator& LevelMode::Generator() const {
  return Required(levelGenerator, *this, "no levelGenerator set");
}

Level* LevelMode::CurrentLevel() const {
  return level.Get();
}

const GameStateValue* LevelMode::Phase() const {
  return gameState.Get();
}

void LevelMode::CameraTransitionHandler(CameraTransitionEvent& data) {
  Cameras().StartTransition(data);
}

float LevelMode::AdaptedFieldOfView(float verticalFov, float aspect) {
  // Takes the horizontal angle that verticalFov gives at the design aspect, then finds the
  // vertical angle that keeps it at the real one. For 60 degrees, an aspect of 0.8 returns 60, a
  // narrower 0.4 gives about 98.2 and a wider 1.6 about 32.2. The aspect must be above 0, which
  // SetFov ensures.
  const float horizontal =
      2.0f * std::atan(std::tan(verticalFov / kDegrees / 2.0f) * kDesignAspect);
  return 2.0f * std::atan(std::tan(horizontal / 2.0f) / aspect) * kDegrees;
}

void LevelMode::SetFov(Engine::VirtualCamera& camera, float fieldOfView) {
  if (Engine::Screen::Width() <= 0 || Engine::Screen::Height() <= 0) return;  // no screen yet
  const float aspect =
      static_cast<float>(Engine::Screen::Width()) / static_cast<float>(Engine::Screen::Height());
  Engine::LensSettings lens = camera.Lens();
  lens.fieldOfView = AdaptedFieldOfView(fieldOfView, aspect);
  camera.SetLens(lens);
}

void LevelMode::SetPhase(GameState state) const {
  Required(gameState, *this, "no gameState set").SetValue(state);
}

Tavik::Base::CameraSystem& LevelMode::Cameras() const {
  return Required(cameraSystem, *this, "no CameraSystem among its children");
}
