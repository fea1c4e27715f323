#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

#include "game/core/GameState.h"

namespace Engine {
class World;
}  // namespace Engine
class GameStateValue;

// Tells `out` how play goes, one line a change: each phase a level enters
// ("frame 40: phase TakeOrder"), and with the phase that starts a level the level number the
// save holds ("frame 12: phase Start, level 5"). For whoever watches the program, and for the
// browser test, which reads these lines from the page's console. It follows the content's
// GameState value; content without one reports nothing. Lives shorter than the world.
class PlayReport {
 public:
  static constexpr const char* kValueName = "GameState";

  PlayReport(Engine::World& world, std::ostream& out);
  ~PlayReport();
  PlayReport(const PlayReport&) = delete;
  PlayReport& operator=(const PlayReport&) = delete;

 private:
  void OnPhase(GameState phase);
  std::string NameOf(GameState phase) const;

  Engine::World& world_;
  std::ostream& out_;
  GameStateValue* value_ = nullptr;
  std::vector<std::pair<std::string, int64_t>> names_;
};
