/*
 * Prints a line whenever the content's GameState value tells its listeners of a phase. The
 * constructor finds the value and subscribes, OnPhase writes the line, and the destructor
 * unsubscribes.
 */
#include "app/PlayReport.h"

#include <ostream>

#include "engine/content/EnumNames.h"
#include "engine/core/Callback.h"
#include "engine/core/World.h"
#include "game/core/GameStateValue.h"
#include "game/save/SaveGameManager.h"

PlayReport::PlayReport(Engine::World& world, std::ostream& out)
    : world_(world),
      out_(out),
      value_(dynamic_cast<GameStateValue*>(world.FindAsset(kValueName))),
      names_(Engine::EnumNames<GameState>()) {
  // value_ is null when the asset is missing or of another type, and the report then stays silent.
  if (value_) value_->AddListener(Engine::Callback<GameState>(this, &PlayReport::OnPhase));
}

PlayReport::~PlayReport() {
  // The callback is built afresh from the same object and method, which is how the listener is
  // matched.
  if (value_) value_->RemoveListener(Engine::Callback<GameState>(this, &PlayReport::OnPhase));
}

void PlayReport::OnPhase(GameState phase) {
  out_ << "frame " << world_.GetTime().frameCount << ": phase " << NameOf(phase);
  // A level starts only with a save manager (the level mode asks for one).
  if (phase == GameState::Start) {
    if (const SaveGameManager* save = SaveGameManager::Instance())
      out_ << ", level " << save->Level();
  }
  out_ << "\n";
}

// A phase with no listed name is printed as its number.
std::string PlayReport::NameOf(GameState phase) const {
  for (const auto& [name, value] : names_)
    if (value == static_cast<int64_t>(phase)) return name;
  return std::to_string(static_cast<int64_t>(phase));
}
