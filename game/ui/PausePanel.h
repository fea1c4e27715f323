#pragma once

#include "base/ui/BasePanel.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "game/ui/ToggleButton.h"

namespace Tavik::Base {
class UiManager;
}

// The overlay that pauses the game. While it is shown game time stands still (time scale 0):
// routines, tweens, physics, animation and particles wait, and the user interface still
// takes the pointer. Hiding it (its resume button) puts back the time scale it found. It
// stays in front of every screen, also of one shown while it is open, and its backdrop in
// content keeps the pointer from what lies below. It carries the player's sound and vibration
// toggles and the music and effects sliders, which show and set the world's switches and
// levels (AudioService, kept in the settings file). Its buttons to play the day again and to
// go back to the map of days (content may leave them out) resume the game and tell the level
// mode on the bus.
class PausePanel final : public Tavik::Base::BasePanel {
 public:
  using Super = Tavik::Base::BasePanel;
  // Shows the pause panel of `ui` as an overlay in front of every screen, unless it is shown
  // already; nullptr (and the manager's error logged) when the screens have no pause panel.
  static PausePanel* Open(Tavik::Base::UiManager& ui);
  // Whether the pause panel of `ui` is shown.
  static bool IsOpen(const Tavik::Base::UiManager& ui);
  // Hides the panel, letting time run again.
  void Resume() { Hide(); }

  static void Reflect(Engine::ClassBuilder<PausePanel>& c);

 protected:
  void Wake() override;
  void OnEnable() override;
  void OnDisable() override;
  void AfterUpdate() override;

 private:
  void SoundChanged(bool on);
  void VibrationChanged(bool on);
  void MusicLevelChanged(float level);
  void EffectsLevelChanged(float level);
  // A slider let go: its level, heard while it moved, is kept.
  void LevelReleased(float level);
  void PlayDayAgain();
  void BackToMap();

  Engine::Ref<Engine::Button> resumeButton;
  Engine::Ref<Engine::Button> replayButton;
  Engine::Ref<Engine::Button> mapButton;
  Engine::Ref<ToggleButton> soundToggle;
  Engine::Ref<ToggleButton> vibrationToggle;
  Engine::Ref<Engine::Slider> musicSlider;
  Engine::Ref<Engine::Slider> effectsSlider;
  float timeScaleBefore_ = 1.0f;  // the time scale found when the panel was shown
};
