/*
 * Binds the click of the Button on the same object to opening the pause panel of the current UI
 * manager.
 */
#include "game/ui/PauseButton.h"

#include "base/ui/UiManager.h"
#include "engine/content/ClassBuilder.h"
#include "engine/ui/Button.h"
#include "game/core/Required.h"
#include "game/ui/PausePanel.h"

void PauseButton::Pause() {
  // The manager is looked up at each click rather than held from waking.
  PausePanel::Open(Required(Tavik::Base::UiManager::Instance(), *this, "no UiManager"));
}

void PauseButton::Wake() {
  Required(GetComponent<Engine::Button>(), *this, "no Button")
      .OnClick()
      .AddListener(Engine::Callback<>(this, &PauseButton::Pause));
}

void PauseButton::Reflect(Engine::ClassBuilder<PauseButton>& c) {
  c.Method("Pause", &PauseButton::Pause).RequireComponent<Engine::Button>();
}
