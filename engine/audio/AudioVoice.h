#pragma once

#include <cstdint>

namespace Engine {

// What the mixer keeps of one playing sound. Positions and steps are in frames of the clip
// as 32.32 fixed point, so a run mixes the same samples on every machine.
struct AudioVoice {
  const int16_t* samples = nullptr;  // the clip's, which lives as long as the world
  int64_t frames = 0;
  int32_t channels = 1;
  uint64_t position = 0;
  uint64_t step = 0;
  double rateRatio = 1;  // clip frames per output frame at pitch 1
  float volume = 1;
  float gain = 1;  // the fade's share, apart from the volume the game sets
  float gainTarget = 1;
  float gainStep = 0;  // per output frame
  uint32_t generation = 0;
  bool loop = false;
  bool music = false;  // mixed with the music (its level, ducked by effects), else an effect
  bool stopAtTarget = false;
  bool playing = false;
};

}  // namespace Engine
