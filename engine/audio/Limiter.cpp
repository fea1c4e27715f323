#include "engine/audio/Limiter.h"

#include <algorithm>
#include <cmath>

namespace Engine {

Limiter::Limiter(int32_t sampleRate)
    : releaseCoefficient_(
          1.0 - std::exp(-1.0 / (static_cast<double>(kReleaseSeconds) * sampleRate))) {
  held_.fill(1.0);
}

void Limiter::Process(std::span<float> samples) {
  for (size_t i = 0; i + kChannels <= samples.size(); i += kChannels) {
    float peak = 0;
    for (int32_t c = 0; c < kChannels; ++c)
      peak = std::max(peak, std::fabs(samples[i + static_cast<size_t>(c)]));
    const float gain = GainFor(peak);
    const auto slot = static_cast<size_t>(frame_ % kDelayFrames) * kChannels;
    for (int32_t c = 0; c < kChannels; ++c) {
      float& sample = samples[i + static_cast<size_t>(c)];
      const float delayed = delay_[slot + static_cast<size_t>(c)];
      delay_[slot + static_cast<size_t>(c)] = sample;
      sample = delayed * gain;
    }
    ++frame_;
  }
}

float Limiter::GainFor(float peak) {
  const float need = peak > kCeiling ? kCeiling / peak : 1.0f;
  // The window's minimum: a rising queue of needs, each kept while no later one is lower.
  if (needsCount_ > 0 && needs_[static_cast<size_t>(needsFirst_)].frame <= frame_ - kWindowFrames) {
    needsFirst_ = (needsFirst_ + 1) % kWindowFrames;
    --needsCount_;
  }
  while (needsCount_ > 0 &&
         needs_[static_cast<size_t>((needsFirst_ + needsCount_ - 1) % kWindowFrames)].gain >= need)
    --needsCount_;
  needs_[static_cast<size_t>((needsFirst_ + needsCount_) % kWindowFrames)] = Need{frame_, need};
  ++needsCount_;
  const double lowest = needs_[static_cast<size_t>(needsFirst_)].gain;
  // Down at once, up slowly; never above what the window needs.
  eased_ = lowest < eased_ ? lowest
                           : std::min(lowest, eased_ + (lowest - eased_) * releaseCoefficient_);
  if (1.0 - eased_ < 1e-7) eased_ = 1.0;
  double& oldest = held_[static_cast<size_t>(frame_ % kWindowFrames)];
  heldSum_ += eased_ - oldest;
  oldest = eased_;
  quietFrames_ = peak == 0.0f && eased_ == 1.0 ? quietFrames_ + 1 : 0;
  // Once the window is all at rest the sum is exact again, so silence leaves no trace.
  if (quietFrames_ >= kWindowFrames) heldSum_ = kWindowFrames;
  return static_cast<float>(heldSum_ / kWindowFrames);
}

}  // namespace Engine
