#include "tests/engine/audio/WavBytes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <utility>

namespace Testing {

namespace {

void Put(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i)
    out.push_back(static_cast<char>(value >> (8 * i)));
}

}  // namespace

std::string WavBytes(const WavSpec& spec) {
  std::string body = "WAVEfmt ";
  Put(body, 16, 4);
  Put(body, spec.encoding, 2);
  Put(body, spec.channels, 2);
  Put(body, spec.sampleRate, 4);
  Put(body, spec.sampleRate * spec.channels * spec.bitsPerSample / 8, 4);
  Put(body, static_cast<uint32_t>(spec.channels * spec.bitsPerSample / 8), 2);
  Put(body, spec.bitsPerSample, 2);
  if (!spec.extraChunk.empty()) {
    body += "LIST";
    Put(body, static_cast<uint32_t>(spec.extraChunk.size()), 4);
    body += spec.extraChunk;
    if (spec.extraChunk.size() % 2 == 1) body.push_back('\0');
  }
  body += "data";
  Put(body, static_cast<uint32_t>(spec.samples.size() * 2), 4);
  for (int16_t sample : spec.samples)
    Put(body, static_cast<uint16_t>(sample), 2);
  std::string file = "RIFF";
  Put(file, static_cast<uint32_t>(body.size()), 4);
  return file + body;
}

std::string WavBytes(std::vector<int16_t> samples) {
  WavSpec spec;
  spec.samples = std::move(samples);
  return WavBytes(spec);
}

std::vector<int16_t> Tone(double seconds, uint32_t sampleRate, int channels) {
  const auto frames = static_cast<size_t>(seconds * sampleRate);
  std::vector<int16_t> samples;
  for (size_t i = 0; i < frames; ++i) {
    const double value = 16000.0 * std::sin(2.0 * std::numbers::pi * 440.0 * i / sampleRate);
    for (int c = 0; c < channels; ++c)
      samples.push_back(static_cast<int16_t>(std::lround(value)));
  }
  return samples;
}

int Peak(std::span<const int16_t> samples) {
  int peak = 0;
  for (int16_t sample : samples)
    peak = std::max(peak, std::abs(static_cast<int>(sample)));
  return peak;
}

}  // namespace Testing
