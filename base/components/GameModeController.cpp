/*
 * Builds a lookup by exact class from the content list, then moves the current mode through it.
 * Wake fills the map and leaves each registered mode exited. SwitchTo, reached through the
 * header's GoTo, is the sole writer of currentGameMode.
 */
#include "base/components/GameModeController.h"

#include <string>

#include "base/core/ClassName.h"
#include "engine/content/ClassBuilder.h"
#include "engine/core/Log.h"

namespace Tavik::Base {

void GameModeController::Reflect(Engine::ClassBuilder<GameModeController>& c) {
  c.Field("gameModeList", &GameModeController::gameModeList);
}

void GameModeController::Wake() {
  gameModes.clear();
  for (size_t i = 0; i < gameModeList.size(); ++i) {
    GameMode* mode = gameModeList[i].Get();
    if (!mode) return ReportBadEntry(i, "is empty");
    const std::type_index type = typeid(*mode);
    // emplace keeps the earlier entry when the class is taken: for modes of classes A, B, A the
    // third is reported and the first A stays.
    if (!gameModes.emplace(type, *mode).second) {
      return ReportBadEntry(
          i, "(\"" + mode->Name() + "\") is a second mode of class " + ClassName(typeid(*mode)));
    }
    mode->Init(*this);
    mode->OnExit();
  }
}

void GameModeController::ReportBadEntry(size_t index, const std::string& fault) {
  Engine::Log::Error("GameModeController: gameModeList entry " + std::to_string(index) + " " +
                     fault + "; it and the entries after it are not registered");
}

void GameModeController::SwitchTo(GameMode& mode) {
  if (currentGameMode == &mode) {
    mode.OnReset();
    return;
  }
  // Entered before the old one is left, so for the switch both are on.
  mode.OnEnter();
  // Null before the first switch or once the old mode was destroyed; then there is nothing to
  // leave.
  if (GameMode* previous = currentGameMode.Get()) previous->OnExit();
  currentGameMode = mode;
}

}  // namespace Tavik::Base
