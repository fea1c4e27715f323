/*
 * Moves the music's gain by a fixed step per output frame, down while a hold counts down and back
 * up to 1 after it.
 */
#include "engine/audio/MusicDucker.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// Counts at least one frame, so a zero time gives one full step instead of a division by zero.
float StepOver(float seconds, int32_t sampleRate, float distance) {
  return distance / std::max(1.0f, seconds * static_cast<float>(sampleRate));
}

}  // namespace

MusicDucker::MusicDucker(int32_t sampleRate)
    : ducked_(std::pow(10.0f, kDuckDb / 20.0f)),
      attackStep_(StepOver(kAttackSeconds, sampleRate, 1.0f - ducked_)),
      releaseStep_(StepOver(kReleaseSeconds, sampleRate, 1.0f - ducked_)),
      holdFrames_(static_cast<int64_t>(kHoldSeconds * static_cast<float>(sampleRate))) {}

float MusicDucker::Next() {
  if (holdLeft_ > 0) {
    --holdLeft_;
    gain_ = std::max(ducked_, gain_ - attackStep_);
  } else {
    gain_ = std::min(1.0f, gain_ + releaseStep_);
  }
  return gain_;
}

}  // namespace Engine
