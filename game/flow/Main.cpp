/*
 * Starts the game in two steps: waking looks up the controller without checking it, and the first
 * frame asks it for LevelMode. The accessors below do the checking, so a missing reference throws
 * where it is first used.
 */
#include "game/flow/Main.h"

#include "engine/content/ClassBuilder.h"
#include "engine/core/Application.h"
#include "game/core/Required.h"
#include "game/flow/LevelMode.h"

void Main::Reflect(Engine::ClassBuilder<Main>& c) {
  c.Field("variables", &Main::variables).Field("testVariables", &Main::testVariables);
}

void Main::OnAwake() {
  Engine::Application::SetTargetFrameRate(kTargetFrameRate);
  gameController = GetComponent<Tavik::Base::GameModeController>();
}

void Main::FirstFrame() {
  GameController().GoTo<LevelMode>();
}

const ::Variables& Main::Variables() const {
  return Required(variables, *this, "no variables set");
}

Tavik::Base::GameModeController& Main::GameController() const {
  return Required(gameController, *this, "no GameModeController on its object");
}
