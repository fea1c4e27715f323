/*
 * Builds WAV files in memory from a description, makes the sine tones that fill them, and measures
 * how loud samples are. The header fields are written as given, even when they contradict the
 * samples, which lets tests make broken files.
 */
#include "tests/engine/audio/WavBytes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <utility>

namespace Testing {

namespace {

// Writes the lowest byte first, as WAV needs: 44100, or 0xAC44, in two bytes becomes 44 AC.
void Put(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i)
    out.push_back(static_cast<char>(value >> (8 * i)));
}

}  // namespace

std::string WavBytes(const WavFile& file) {
  std::string body = "WAVEfmt ";
  Put(body, 16, 4);
  Put(body, file.encoding, 2);
  Put(body, file.channels, 2);
  Put(body, file.sampleRate, 4);
  // Bytes per second: 44100 Hz stereo at 16 bits gives 176400. The next field is the size of one
  // frame, here 4.
  Put(body, file.sampleRate * file.channels * file.bitsPerSample / 8, 4);
  Put(body, static_cast<uint32_t>(file.channels * file.bitsPerSample / 8), 2);
  Put(body, file.bitsPerSample, 2);
  if (!file.extraChunk.empty()) {
    body += "LIST";
    Put(body, static_cast<uint32_t>(file.extraChunk.size()), 4);
    body += file.extraChunk;
    // Chunks start at even offsets. The pad byte is not part of the size written above.
    if (file.extraChunk.size() % 2 == 1) body.push_back('\0');
  }
  body += "data";
  Put(body, static_cast<uint32_t>(file.samples.size() * 2), 4);
  for (int16_t sample : file.samples)
    Put(body, static_cast<uint16_t>(sample), 2);
  std::string riff = "RIFF";
  // The size covers what follows this field, including the "WAVE" mark.
  Put(riff, static_cast<uint32_t>(body.size()), 4);
  return riff + body;
}

std::string WavBytes(std::vector<int16_t> samples) {
  WavFile file;
  file.samples = std::move(samples);
  return WavBytes(file);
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
  // Samples are widened first, as the magnitude of -32768 does not fit in 16 bits.
  for (int16_t sample : samples)
    peak = std::max(peak, std::abs(static_cast<int>(sample)));
  return peak;
}

}  // namespace Testing
