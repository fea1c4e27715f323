/*
 * Runs the pause overlay from its showing to its hiding. Wake ties the controls to their handlers;
 * each showing then stops time and copies the audio service's settings into the controls, and a
 * change to a control goes straight back to the service. Hiding restores the time scale, so the
 * buttons that leave the paused day hide the panel before they raise their event.
 */
#include "game/ui/PausePanel.h"

#include "base/events/CentralBus.h"
#include "base/ui/UiManager.h"
#include "engine/audio/AudioService.h"
#include "engine/content/ClassBuilder.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/core/Events.h"
#include "game/core/Required.h"

PausePanel* PausePanel::Open(Tavik::Base::UiManager& ui) {
  if (IsOpen(ui)) return ui.GetOverlay<PausePanel>();
  PausePanel* panel = ui.ShowOverlay<PausePanel>();
  // Only a newly shown panel is pushed forward here; one that was already open is kept in front by
  // AfterUpdate.
  if (panel) ui.PushOverlayToFront<PausePanel>();
  return panel;
}

bool PausePanel::IsOpen(const Tavik::Base::UiManager& ui) {
  return ui.IsOverlayActive<PausePanel>();
}

void PausePanel::Wake() {
  Required(resumeButton, *this, "no resumeButton")
      .OnClick()
      .AddListener(Engine::Callback<>(this, &PausePanel::Resume));
  // Replay and map buttons are optional, so a null one is passed over, while the other controls go
  // through Required.
  if (Engine::Button* replay = replayButton.Get())
    replay->OnClick().AddListener(Engine::Callback<>(this, &PausePanel::PlayDayAgain));
  if (Engine::Button* map = mapButton.Get())
    map->OnClick().AddListener(Engine::Callback<>(this, &PausePanel::BackToMap));
  Required(soundToggle, *this, "no soundToggle")
      .OnChanged()
      .AddListener(Engine::Callback<bool>(this, &PausePanel::SoundChanged));
  Required(vibrationToggle, *this, "no vibrationToggle")
      .OnChanged()
      .AddListener(Engine::Callback<bool>(this, &PausePanel::VibrationChanged));
  Engine::Slider& music = Required(musicSlider, *this, "no musicSlider");
  // Each slider has two listeners: one applies the level while it moves, the other stores the
  // settings when it is let go.
  music.OnValueChanged().AddListener(Engine::Callback<float>(this, &PausePanel::MusicLevelChanged));
  music.OnReleased().AddListener(Engine::Callback<float>(this, &PausePanel::LevelReleased));
  Engine::Slider& effects = Required(effectsSlider, *this, "no effectsSlider");
  effects.OnValueChanged().AddListener(
      Engine::Callback<float>(this, &PausePanel::EffectsLevelChanged));
  effects.OnReleased().AddListener(Engine::Callback<float>(this, &PausePanel::LevelReleased));
}

// Being shown is being paused, however the panel comes and goes: shown twice it pauses once,
// and it never leaves the game stopped behind it.
void PausePanel::OnEnable() {
  // A reference into the world's own time, so the assignment below takes effect at once. The old
  // value must be saved first: a game running at 0.5 stores 0.5, drops to 0 and gets 0.5 back in
  // OnDisable, where the reverse order would save 0 and leave it stopped.
  float& scale = GetSceneObject().GetWorld().GetTime().timeScale;
  timeScaleBefore_ = scale;
  scale = 0.0f;
  const Engine::AudioService& audio = GetSceneObject().GetWorld().Service<Engine::AudioService>();
  // Read again at every showing, so a setting changed elsewhere while the panel was hidden is
  // shown correctly. SetIsOn raises no event, so filling in the toggles does not write their state
  // back to the service.
  if (ToggleButton* sound = soundToggle.Get()) sound->SetIsOn(audio.SoundOn());
  if (ToggleButton* vibration = vibrationToggle.Get()) vibration->SetIsOn(audio.VibrationOn());
  if (Engine::Slider* music = musicSlider.Get()) music->SetValue(audio.MusicLevel());
  if (Engine::Slider* effects = effectsSlider.Get()) effects->SetValue(audio.EffectsLevel());
}

void PausePanel::SoundChanged(bool on) {
  GetSceneObject().GetWorld().Service<Engine::AudioService>().SetSoundOn(on);
}

void PausePanel::VibrationChanged(bool on) {
  GetSceneObject().GetWorld().Service<Engine::AudioService>().SetVibrationOn(on);
}

void PausePanel::MusicLevelChanged(float level) {
  // A drag can report many levels, so each is applied with Keep::Later and the storing is left to
  // LevelReleased.
  GetSceneObject().GetWorld().Service<Engine::AudioService>().SetMusicLevel(
      level, Engine::AudioService::Keep::Later);
}

void PausePanel::EffectsLevelChanged(float level) {
  GetSceneObject().GetWorld().Service<Engine::AudioService>().SetEffectsLevel(
      level, Engine::AudioService::Keep::Later);
}

// Shared by both sliders. The level is ignored because the service was already given it by the
// change handlers; what remains is to store the settings.
void PausePanel::LevelReleased(float) {
  GetSceneObject().GetWorld().Service<Engine::AudioService>().StoreSettings();
}

// Resumed first, so that the day set up in its place starts with time running.
void PausePanel::PlayDayAgain() {
  Resume();
  Tavik::Events::CentralBus::Raise(Tavik::Events::PlayDayAgainClicked{});
}

void PausePanel::BackToMap() {
  // As in PlayDayAgain, the time scale is restored before listeners react to the event.
  Resume();
  Tavik::Events::CentralBus::Raise(Tavik::Events::BackToMapClicked{});
}

void PausePanel::OnDisable() {
  GetSceneObject().GetWorld().GetTime().timeScale = timeScaleBefore_;
}

// A screen the game shows while paused (the order becomes takeable on real time) would
// otherwise be drawn over the panel and take its clicks.
void PausePanel::AfterUpdate() {
  Engine::Transform& transform = GetTransform();
  const Engine::Transform* parent = transform.Parent();
  // Moves the panel only when it is not last already, which spares the hierarchy a change every
  // frame. With four siblings the last index is 3, so a panel at 2 is moved and one at 3 is left
  // alone; a panel without a parent has nothing to be ordered against.
  if (parent && transform.GetSiblingIndex() != parent->ChildCount() - 1)
    transform.SetAsLastSibling();
}

void PausePanel::Reflect(Engine::ClassBuilder<PausePanel>& c) {
  c.Field("resumeButton", &PausePanel::resumeButton)
      .Field("replayButton", &PausePanel::replayButton)
      .Field("mapButton", &PausePanel::mapButton)
      .Field("soundToggle", &PausePanel::soundToggle)
      .Field("vibrationToggle", &PausePanel::vibrationToggle)
      .Field("musicSlider", &PausePanel::musicSlider)
      .Field("effectsSlider", &PausePanel::effectsSlider)
      .Method("Resume", &PausePanel::Resume);
}
