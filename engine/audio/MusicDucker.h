#pragma once

#include <cstdint>

namespace Engine {

// How far the music steps back while an effect starts: each Trigger holds the music at
// kDuckDb for kHoldSeconds (a later trigger holds it on), reached over kAttackSeconds and
// left over kReleaseSeconds, so effects stand out without the music dropping out.
class MusicDucker {
 public:
  static constexpr float kDuckDb = -6.0f;
  static constexpr float kHoldSeconds = 0.3f;
  static constexpr float kAttackSeconds = 0.02f;
  static constexpr float kReleaseSeconds = 0.15f;

  explicit MusicDucker(int32_t sampleRate);

  void Trigger() { holdLeft_ = holdFrames_; }
  // The music's gain for the next output frame.
  float Next();
  bool Idle() const { return holdLeft_ == 0 && gain_ == 1.0f; }
  // The gain while ducked (kDuckDb as a factor).
  float DuckedGain() const { return ducked_; }

 private:
  float ducked_;
  float attackStep_;
  float releaseStep_;
  int64_t holdFrames_;
  int64_t holdLeft_ = 0;
  float gain_ = 1;
};

}  // namespace Engine
