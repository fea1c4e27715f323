#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace Engine {

// The master's brick-wall limiter: interleaved stereo in, the same delayed by kDelayFrames
// out, never above kCeiling. It looks ahead by its delay: the gain each frame needs (the
// ceiling over the frame's peak) is held as the minimum over a window of kWindowFrames, eased
// back up with a smooth release, then averaged over the same window, so that the gain ramps
// down over the look-ahead and is at most what the loudest frame in the window needs when
// that frame comes out. A signal that never goes over the ceiling passes unchanged (delayed).
// Nothing allocates; the state is a few fixed rings.
class Limiter {
 public:
  static constexpr float kCeiling = 0.891f;  // just under -1 dBFS
  static constexpr int kWindowFrames = 221;  // 5 ms at 44.1 kHz
  static constexpr int kDelayFrames = kWindowFrames - 1;
  static constexpr float kReleaseSeconds = 0.06f;
  static constexpr int32_t kChannels = 2;

  explicit Limiter(int32_t sampleRate);

  // Limits `samples` (interleaved stereo, whole frames) in place.
  void Process(std::span<float> samples);
  // Whether the delay holds silence and the gain is at rest: processing silence now would
  // give silence and change nothing.
  bool Idle() const { return quietFrames_ >= kWindowFrames; }

 private:
  struct Need {
    int64_t frame = 0;
    float gain = 1;
  };

  // The gain for the frame entering now, whose peak is `peak`.
  float GainFor(float peak);

  double releaseCoefficient_;
  std::array<float, kDelayFrames * kChannels> delay_{};
  std::array<Need, kWindowFrames> needs_{};  // a ring: the window's minimum first, rising
  int needsFirst_ = 0;
  int needsCount_ = 0;
  // The eased gains of the window, a ring; in double, so a slow release is not stalled by
  // rounding near 1.
  std::array<double, kWindowFrames> held_{};
  double heldSum_ = kWindowFrames;
  double eased_ = 1;
  int64_t frame_ = 0;
  int64_t quietFrames_ = kWindowFrames;
};

}  // namespace Engine
