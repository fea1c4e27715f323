/*
 * Turns key presses and the app's loss of focus into opening or closing the pause panel. The key
 * path can do both, the focus path only opens, and both ask InPlay before opening.
 */
#include "game/ui/PauseController.h"

#include "base/ui/UiManager.h"
#include "engine/content/ClassBuilder.h"
#include "engine/core/Input.h"
#include "game/core/GameStateValue.h"
#include "game/core/Required.h"
#include "game/ui/PausePanel.h"

void PauseController::TogglePause() {
  Tavik::Base::UiManager* ui = Tavik::Base::UiManager::Instance();
  if (!ui) return;
  // An open panel closes whatever the phase is; only opening depends on InPlay.
  if (PausePanel::IsOpen(*ui)) {
    ui->GetOverlay<PausePanel>()->Resume();
  } else if (InPlay()) {
    PausePanel::Open(*ui);
  }
}

void PauseController::Update() {
  // One test covers both keys, so pressing them in the same frame toggles once instead of opening
  // and closing again.
  if (Engine::Input::GetKeyDown(Engine::KeyCode::Escape) ||
      Engine::Input::GetKeyDown(Engine::KeyCode::Back)) {
    TogglePause();
  }
}

void PauseController::OnApplicationPaused(bool paused) {
  Tavik::Base::UiManager* ui = Tavik::Base::UiManager::Instance();
  if (paused && ui && InPlay()) PausePanel::Open(*ui);
}

bool PauseController::InPlay() const {
  const Tavik::Base::UiManager* ui = Tavik::Base::UiManager::Instance();
  // Tested before gameState is read, so that reference is not required while no panel is up.
  if (!ui || !ui->GetCurrentPanel()) return false;
  const GameState phase = Required(gameState, *this, "no gameState").Value();
  return phase != GameState::GameOver && phase != GameState::GameDone;
}

void PauseController::Reflect(Engine::ClassBuilder<PauseController>& c) {
  c.Field("gameState", &PauseController::gameState)
      .Method("TogglePause", &PauseController::TogglePause);
}
