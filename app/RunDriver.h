#pragma once

#include <cstdint>

namespace Engine {
class World;
}

// Plays a run in place of a person or the program's own built-in player: a soak that watches
// its player's levels, a test's random hands. Before each frame it feeds the world's input
// (the same input a window or the built-in player feeds, so a recording of the run holds what
// it did) and says how long the frame lasts. Not for replays, which feed their recording.
class RunDriver {
 public:
  virtual ~RunDriver() = default;
  // Plays its part of frame number `frame` (counted from 0) into the world, which is current;
  // returns the frame's time in seconds.
  virtual float BeforeFrame(Engine::World& world, int64_t frame) = 0;
  // Whether it has played all it meant to: the run ends.
  virtual bool Finished() const = 0;
};
