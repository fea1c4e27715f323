#pragma once

#include <cstdint>

namespace Engine {
class World;
}

// A hash of what a frame left of the game: the clocks, the state of the shared random
// generator, every object of the running scenes (active or not, its local position, rotation
// and scale), the phase, and the brew in the cauldron. Two runs that agree on it at a frame
// played that far the same way, as far as anyone can see; it is read without changing
// anything. Walks every object: for checkpoints every so many frames, not every frame.
class StateDigest {
 public:
  static uint64_t Of(Engine::World& world);
};
