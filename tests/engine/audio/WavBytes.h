#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Testing {

// What a test WAV file says of itself; the defaults make a playable mono clip.
struct WavFile {
  uint16_t encoding = 1;  // PCM
  uint16_t channels = 1;
  uint32_t sampleRate = 22050;
  uint16_t bitsPerSample = 16;
  std::vector<int16_t> samples;  // interleaved
  std::string extraChunk;        // bytes of an extra chunk before the data, when not empty
};

// The bytes of a WAV file as `file` describes it.
std::string WavBytes(const WavFile& file);
// The bytes of a mono 22.05 kHz WAV file of these samples.
std::string WavBytes(std::vector<int16_t> samples);
// `seconds` of a 440 Hz sine at half scale, per channel.
std::vector<int16_t> Tone(double seconds, uint32_t sampleRate = 22050, int channels = 1);
// The largest magnitude among the samples (0 for silence).
int Peak(std::span<const int16_t> samples);

}  // namespace Testing
