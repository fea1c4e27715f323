#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/AudioService.h"
#include "engine/content/ClassBuilder.h"
#include "engine/core/Application.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/tween/TweenRunner.h"
#include "engine/storage/SaveFile.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "game/core/GameStateValue.h"
#include "game/ui/CustomerOverlay.h"
#include "game/ui/IngamePanel.h"
#include "game/ui/PausePanel.h"
#include "game/ui/ToggleButton.h"
#include "testkit/TempDataDir.h"
#include "tests/game/ui/ScreensWorld.h"

namespace {

using Engine::KeyCode;
using Tavik::Base::UiManager;
using Testing::CallCounter;

// Counts the seconds of game time that its routine has waited out, one at a time.
class SecondsCounter : public Engine::Behaviour {
 public:
  using Super = Engine::Behaviour;
  int seconds = 0;

 protected:
  void FirstFrame() override { StartRoutine(Count()); }

 private:
  Engine::Routine Count() {
    for (;;) {
      co_await Engine::WaitForSeconds(1.0);
      ++seconds;
    }
  }
};

// Hears what a toggle reports, as a setting bound in content would.
class SettingProbe : public Engine::Behaviour {
 public:
  using Super = Engine::Behaviour;
  std::vector<bool> heard;
  void Changed(bool on) { heard.push_back(on); }
  static void Reflect(Engine::ClassBuilder<SettingProbe>& c) {
    c.Method("Changed", &SettingProbe::Changed);
  }
};

// The in-game panel with its pause button, the customer overlay with its button in the same
// place as the resume button, and the pause panel (a backdrop over the whole canvas, resume,
// sound and vibration toggles, a probe hearing the toggles), made from templates by the UI manager;
// the pause controller beside the manager follows the phase value "Phase".
class PauseTest : public Testing::ScreensWorld {
 protected:
  Testing::TempDataDir data;  // the sound and vibration switches are stored on a toggle

  PauseTest() {
    Engine::RegisterClass<SecondsCounter>();
    Engine::RegisterClass<SettingProbe>();
    TemplateFromJson(ScreenJson("IngamePanel", "", PauseButtonJson()));
    TemplateFromJson(ScreenJson("CustomerOverlay",
                                R"("takeOrderBtn": {"object": "CustomerOverlay/TakeOrder"})",
                                ButtonJson("TakeOrder", 0, 0)));
    TemplateFromJson(ScreenJson("PausePanel",
                                R"("resumeButton": {"object": "PausePanel/Resume"},
           "soundToggle": {"object": "PausePanel/Sound"},
           "vibrationToggle": {"object": "PausePanel/Vibration"},
           "musicSlider": {"object": "PausePanel/Music"},
           "effectsSlider": {"object": "PausePanel/Effects"}}, {"type": "SettingProbe")",
                                R"({"name": "Backdrop", "components": [)" + std::string(kFullRect) +
                                    R"(, {"type": "Image"}]},)" + ButtonJson("Resume", 0, 0) + "," +
                                    Toggle("Sound", 300) + "," + Toggle("Vibration", 600) + "," +
                                    Slider("Music", -300) + "," + Slider("Effects", -600)));
    AssetFromJson(R"({"type": "GameStateValue", "name": "Phase"})");
    AssetFromJson(R"({"type": "UiElementsCollection", "name": "PauseScreens", "panels": [
        {"template": "IngamePanel"}, {"template": "CustomerOverlay"},
        {"template": "PausePanel"}]})");
    ui = &FromJson(R"({"name": "Ui", "layer": 5, "components": [
        {"type": "Canvas", "planeDistance": 10},
        {"type": "UiManager", "uiElements": {"asset": "PauseScreens"}},
        {"type": "PauseController", "gameState": {"asset": "Phase"}}]})");
    Step();
  }

  // The in-game panel's pause button, 700 canvas units above the middle.
  static std::string PauseButtonJson() {
    std::string button = ButtonJson("Pause", 0, 700);
    button.insert(button.rfind("]}"), R"(, {"type": "PauseButton"})");
    return button;
  }

  // A toggle button `y` canvas units above the middle, its label text "<name> on/off" and its
  // changes bound to the probe on the panel.

  static std::string Toggle(const std::string& name, float y) {
    return R"({"name": ")" + name + R"(", "components": [{"type": "RectTransform",
        "anchoredPosition": [0, )" +
           std::to_string(y) + R"(], "sizeDelta": [400, 200]}, {"type": "Image"},
        {"type": "Button"}, {"type": "ToggleButton", "label": {"object": ")" +
           name + R"(/Label"}, "onText": ")" + name + R"( on", "offText": ")" + name +
           R"( off", "onChanged": [{"target": "PausePanel", "call": "SettingProbe.Changed"}]}],
      "children": [{"name": "Label", "components": [{"type": "RectTransform"},
                                                   {"type": "TextField"}]}]})";
  }

  // A slider `y` canvas units below the middle: a 600-unit track (from -300 to 300) whose
  // knob is its child.
  static std::string Slider(const std::string& name, float y) {
    return R"({"name": ")" + name + R"(", "components": [{"type": "RectTransform",
        "anchoredPosition": [0, )" +
           std::to_string(y) + R"(], "sizeDelta": [600, 120]}, {"type": "Image"},
        {"type": "Slider", "knob": {"object": ")" +
           name + R"(/Knob"}}],
      "children": [{"name": "Knob", "components": [{"type": "RectTransform",
          "sizeDelta": [80, 80]}, {"type": "Image"}]}]})";
  }
  // The point `along` the way across a slider's track (0: its left end), in pixels.
  Engine::Vector2 AlongSlider(const std::string& name, float along) const {
    const auto* rect = PauseChild(name).GetComponent<Engine::RectTransform>();
    const Engine::Rect track = rect->CanvasRect();
    return UiCanvas().CanvasToScreenPoint(
        {track.x + track.width * along, track.y + track.height * 0.5f});
  }

  UiManager& Manager() const { return *UiManager::Instance(); }
  PausePanel& Pause() const { return *Manager().GetOverlay<PausePanel>(); }
  bool Paused() const { return PausePanel::IsOpen(Manager()); }
  void SetPhase(GameState phase) { Phase().SetValue(phase); }
  GameStateValue& Phase() const { return *static_cast<GameStateValue*>(world.FindAsset("Phase")); }
  // Play: the in-game panel is the current panel.
  void StartPlay() {
    Manager().ShowPanel<IngamePanel>();
    Step();
  }
  void PressKey(KeyCode key) {
    world.GetInput().PressKey(key);
    Step();
    world.GetInput().ReleaseKey(key);
    Step();
  }
  Engine::SceneObject& PauseChild(const std::string& name) const {
    return Pause().GetTransform().Find(name)->GetSceneObject();
  }

  const std::vector<bool>& Heard() const { return Pause().GetComponent<SettingProbe>()->heard; }
};

TEST_F(PauseTest, PauseStopsGameTimeAndResumePutsBackTheScaleItFound) {
  StartPlay();
  Engine::Time::SetTimeScale(0.5f);
  auto& counter = Create("Counter").AddComponent<SecondsCounter>();
  Engine::SceneObject& mover = Create("Mover");
  world.Service<Engine::TweenRunner>().MoveLocal(mover.GetTransform(), {0, 100, 0}, 100.0f);
  Engine::SceneObject& ball = Create("Ball");
  ball.AddComponent<Engine::SphereCollider>();
  ball.AddComponent<Engine::RigidBody>();
  StepFor(2.1);  // a second of game time at half speed
  ASSERT_EQ(counter.seconds, 1);

  Tap(Find("IngamePanel/Pause"));
  ASSERT_TRUE(Paused());
  const Engine::Vector3 moverAt = mover.GetTransform().Position();
  const Engine::Vector3 ballAt = ball.GetTransform().Position();
  const double gameTime = Engine::Time::Now();
  StepFor(5.0);
  EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
  EXPECT_EQ(Engine::Time::Now(), gameTime) << "game time stood still";
  EXPECT_EQ(counter.seconds, 1) << "routines waited";
  EXPECT_EQ(mover.GetTransform().Position(), moverAt) << "tweens waited";
  EXPECT_EQ(ball.GetTransform().Position(), ballAt) << "physics waited";

  Tap(PauseChild("Resume"));  // the user interface still answers on real time
  EXPECT_FALSE(Paused());
  EXPECT_EQ(Engine::Time::TimeScale(), 0.5f);
  EXPECT_EQ(Manager().GetCurrentPanel(), Find("IngamePanel").GetComponent<IngamePanel>());
  StepFor(2.1);
  EXPECT_EQ(counter.seconds, 2);
  EXPECT_GT(mover.GetTransform().Position().y, moverAt.y);
  EXPECT_LT(ball.GetTransform().Position().y, ballAt.y);
}

TEST_F(PauseTest, EscapeAndBackToggleThePanelDuringPlayOnly) {
  for (const KeyCode key : {KeyCode::Escape, KeyCode::Back}) {
    SCOPED_TRACE(std::string(Engine::ToString(key)));
    SetPhase(GameState::TakeOrder);
    Step();
    PressKey(key);
    if (!Manager().GetCurrentPanel()) {
      // Before the game shows its screens (while it loads) nothing pauses.
      EXPECT_EQ(Manager().GetOverlay<PausePanel>(), nullptr);
      StartPlay();
      PressKey(key);
    }
    EXPECT_TRUE(Paused());
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
    PressKey(key);
    EXPECT_FALSE(Paused());
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    for (const GameState over : {GameState::GameOver, GameState::GameDone}) {
      SetPhase(over);
      PressKey(key);
      EXPECT_FALSE(Paused()) << "no pause once the game is over";
      Engine::Application::NotifyPaused(true);
      EXPECT_FALSE(Paused());
      Engine::Application::NotifyPaused(false);
    }
  }
}

TEST_F(PauseTest, LosingTheFocusPausesOnceAndComingBackLeavesItPaused) {
  StartPlay();
  Engine::Application::NotifyPaused(true);
  EXPECT_TRUE(Paused());
  Engine::Application::NotifyPaused(false);
  Engine::Application::NotifyPaused(true);  // lost again, while the panel is open
  Step();
  Tap(Find("IngamePanel/Pause"));  // covered by the backdrop: nothing happens
  EXPECT_TRUE(Paused());
  PressKey(KeyCode::Escape);
  EXPECT_FALSE(Paused());
  EXPECT_EQ(Engine::Time::TimeScale(), 1.0f) << "paused once, so resumed at once";
}

TEST_F(PauseTest, StaysInFrontOfAScreenShownWhilePausedAndHoldsThePointer) {
  StartPlay();
  PressKey(KeyCode::Escape);
  // The order becomes takeable on real time: the customer overlay is made, in front of every
  // screen, with its button where the resume button is.
  CallCounter takeOrder;
  Manager().ShowOverlay<CustomerOverlay>()->TakeOrderClicked().AddListener(takeOrder.Handler());
  Step();
  Tap(PauseChild("Resume"));
  EXPECT_EQ(takeOrder.count, 0);
  EXPECT_FALSE(Paused()) << "the resume button was on top";
  Tap(Find("CustomerOverlay/TakeOrder"));
  EXPECT_EQ(takeOrder.count, 1);
}

TEST_F(PauseTest, TogglesShowTheWorldsSwitchesRaiseTheirStateAndSetThem) {
  StartPlay();
  PressKey(KeyCode::Escape);
  const auto label = [this](const std::string& toggle) {
    return PauseChild(toggle + "/Label").GetComponent<Engine::TextField>()->Text();
  };
  EXPECT_EQ(label("Sound"), "Sound on");
  EXPECT_EQ(label("Vibration"), "Vibration on");

  Tap(PauseChild("Sound"));
  Tap(PauseChild("Vibration"));
  Tap(PauseChild("Vibration"));
  Tap(PauseChild("Sound"));
  Tap(PauseChild("Sound"));
  EXPECT_EQ(Heard(), (std::vector<bool>{false, false, true, true, false}));
  EXPECT_EQ(label("Sound"), "Sound off");
  EXPECT_EQ(label("Vibration"), "Vibration on");
  Engine::AudioService& audio = world.Service<Engine::AudioService>();
  EXPECT_FALSE(audio.SoundOn());
  EXPECT_TRUE(audio.VibrationOn());

  // The world's switches are the truth the panel shows each time it opens.
  audio.SetVibrationOn(false);
  PressKey(KeyCode::Escape);
  PressKey(KeyCode::Escape);
  EXPECT_EQ(label("Vibration"), "Vibration off");
  EXPECT_EQ(Heard().size(), 5u) << "showing a setting raises nothing";
}

TEST_F(PauseTest, LevelSlidersShowTheWorldsLevelsAndFollowThePointerByTapAndDrag) {
  Engine::AudioService& audio = world.Service<Engine::AudioService>();
  audio.SetEffectsLevel(0.4f);
  StartPlay();
  PressKey(KeyCode::Escape);
  const auto value = [this](const std::string& name) {
    return PauseChild(name).GetComponent<Engine::Slider>()->Value();
  };
  EXPECT_FLOAT_EQ(value("Music"), 1.0f);
  EXPECT_FLOAT_EQ(value("Effects"), 0.4f);
  const auto knobAnchor = [this](const std::string& name) {
    return PauseChild(name + "/Knob").GetComponent<Engine::RectTransform>()->AnchorMin().x;
  };
  EXPECT_FLOAT_EQ(knobAnchor("Effects"), 0.4f) << "the knob stands at the level";

  // A tap on the track jumps there; the pointer arrives where it presses, as a touch does.
  Tap(AlongSlider("Music", 0.25f));
  EXPECT_NEAR(value("Music"), 0.25f, 1e-3);
  EXPECT_NEAR(audio.MusicLevel(), 0.25f, 1e-3);
  EXPECT_NEAR(knobAnchor("Music"), 0.25f, 1e-3);

  // A drag follows the pointer frame by frame, past the track's end (clamped) and off it.
  Press(AlongSlider("Effects", 0.4f));
  PointAt(AlongSlider("Effects", 0.7f));
  Step();
  EXPECT_NEAR(audio.EffectsLevel(), 0.7f, 1e-3);
  PointAt(AlongSlider("Effects", 1.5f) + Engine::Vector2{0, 300});
  Step();
  EXPECT_FLOAT_EQ(audio.EffectsLevel(), 1.0f);
  Release(AlongSlider("Effects", 0.1f));
  EXPECT_NEAR(audio.EffectsLevel(), 0.1f, 1e-3) << "the release's place counts";
  // Once released, the pointer moves nothing.
  PointAt(AlongSlider("Effects", 0.9f));
  Step();
  EXPECT_NEAR(audio.EffectsLevel(), 0.1f, 1e-3);
  EXPECT_NEAR(audio.MusicLevel(), 0.25f, 1e-3) << "a drag moves only its own slider";
  EXPECT_TRUE(Heard().empty()) << "sliders are no toggles";

  // The levels are in the settings file for the next start.
  Engine::SaveFile file(Engine::AudioService::kSettingsFile);
  const auto stored =
      file.Load(Engine::AudioService::kSettingsKey, Engine::FeedbackSettings{0, 0, 0, 0});
  EXPECT_NEAR(stored.musicLevel, 0.25f, 1e-3);
  EXPECT_NEAR(stored.effectsLevel, 0.1f, 1e-3);
}

// A drag stores the settings once, when it is let go, and a tap once; the level is heard live
// meanwhile. Each write replaces the file, so a file taken away each frame counts the writes.
TEST_F(PauseTest, ASliderStoresTheSettingsOnceWhenLetGoAndSetsTheLevelLive) {
  Engine::AudioService& audio = world.Service<Engine::AudioService>();
  StartPlay();
  PressKey(KeyCode::Escape);
  const std::string settings = data.File(Engine::AudioService::kSettingsFile);
  int writes = 0;
  const auto countWrites = [&] {
    if (std::filesystem::remove(settings)) ++writes;
  };
  countWrites();
  writes = 0;
  Press(AlongSlider("Music", 0.2f));
  countWrites();
  for (float along : {0.3f, 0.4f, 0.5f, 0.6f}) {
    PointAt(AlongSlider("Music", along));
    Step();
    countWrites();
    EXPECT_NEAR(audio.MusicLevel(), along, 1e-3) << "heard while it is dragged";
  }
  EXPECT_EQ(writes, 0) << "nothing stored while the slider is held";
  Release(AlongSlider("Music", 0.7f));
  countWrites();
  EXPECT_EQ(writes, 1);
  Step(3);
  countWrites();
  EXPECT_EQ(writes, 1);

  Tap(AlongSlider("Effects", 0.3f));
  countWrites();
  Step();
  countWrites();
  EXPECT_EQ(writes, 2) << "a tap stores once";
  Tap(AlongSlider("Effects", 0.3f));
  Step();
  Engine::SaveFile kept(Engine::AudioService::kSettingsFile);
  const auto stored =
      kept.Load(Engine::AudioService::kSettingsKey, Engine::FeedbackSettings{0, 0, 0, 0});
  EXPECT_NEAR(stored.musicLevel, 0.7f, 1e-3);
  EXPECT_NEAR(stored.effectsLevel, 0.3f, 1e-3);
}

}  // namespace
