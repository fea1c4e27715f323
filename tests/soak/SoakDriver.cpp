/*
 * Before each frame the player acts, and its count of ended levels is compared with the ends noted
 * so far; a higher count adds a record with the heap size. Baseline then searches those records
 * for one that can be compared with the last.
 */
#include "tests/soak/SoakDriver.h"

#include <ostream>

#include "app/App.h"
#include "engine/core/World.h"
#include "engine/replay/Fnv64.h"
#include "game/flow/Level.h"
#include "tests/soak/LiveHeap.h"

SoakDriver::SoakDriver(uint64_t seed, int levels, std::ostream& played, std::ostream& report)
    : seed_(seed), levels_(levels), played_(played), report_(report) {
  // Growing this list between levels would show in the heap sizes it stores.
  ends_.reserve(static_cast<size_t>(levels));
}

float SoakDriver::BeforeFrame(Engine::World& world, int64_t /*frame*/) {
  // Made on the first frame, because the player needs the world's input.
  if (!player_) player_.emplace(world.GetInput(), seed_, levels_, played_, Brewing::Right());
  player_->BeforeFrame();
  if (static_cast<size_t>(player_->LevelsEnded()) > ends_.size()) NoteLevelEnd();
  return App::kFrameSeconds;
}

// Taken before anything of the note is made, so the note itself is not counted.
void SoakDriver::NoteLevelEnd() {
  const size_t bytes = LiveHeap::Bytes();
  const bool won = player_->LevelsWon() > won_;
  won_ = player_->LevelsWon();
  const Level* level = view_.Attach() ? view_.CurrentLevel() : nullptr;
  Engine::Fnv64 name;
  if (level) name.Add(level->Name());
  ends_.push_back({static_cast<int>(ends_.size()) + 1, name.Value(), won, bytes});
  report_ << "level " << ends_.back().level << " (" << (level ? level->Name() : "none") << ") "
          << (won ? "won" : "lost") << ": " << bytes << " bytes on the heap\n";
}

const SoakDriver::LevelEnd* SoakDriver::Baseline() const {
  if (ends_.size() < 2) return nullptr;
  for (const LevelEnd& end : ends_) {
    // With no earlier match this reaches the last end itself, so callers must check for that: if
    // levels 1 and 3 are the same and both won, level 1 is skipped and level 3 is returned.
    if (end.level >= 2 && end.name == ends_.back().name && end.won == ends_.back().won) return &end;
  }
  return nullptr;
}
