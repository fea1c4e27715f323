#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <vector>

#include "app/RunDriver.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/autoplay/ShopView.h"

// Lets the built-in player play its levels, brewing what each order wants, and takes the
// size of the heap each time a level ends, while the ended level still shows: the same level
// ended later holds the same, unless something is left behind from one level to the next.
class SoakDriver final : public RunDriver {
 public:
  struct LevelEnd {
    int level;      // counted from 1
    uint64_t name;  // a hash of the level's name: only the ends of one level compare
    bool won;
    size_t heapBytes;
  };

  // The player's lines go to `played`, a line per level end to `report`.
  SoakDriver(uint64_t seed, int levels, std::ostream& played, std::ostream& report);

  float BeforeFrame(Engine::World& world, int64_t frame) override;
  bool Finished() const override { return player_ && player_->Finished(); }

  bool Stuck() const { return player_ && player_->Stuck(); }
  const std::vector<LevelEnd>& Ends() const { return ends_; }
  // The first end of the same level as the last, won or lost as it was, at level 2 or after
  // (the first level also fills what every level after it reuses), to compare the last end
  // with; nullptr when there is none.
  const LevelEnd* Baseline() const;

 private:
  void NoteLevelEnd();

  uint64_t seed_;
  int levels_;
  std::ostream& played_;
  std::ostream& report_;
  std::optional<AutoPlayer> player_;
  ShopView view_;
  std::vector<LevelEnd> ends_;  // room for every level from the start: it never grows
  int won_ = 0;                 // levels won at the last end
};
