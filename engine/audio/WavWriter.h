#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine {

// Writes interleaved 16-bit samples as a PCM WAV file, as they come. After each Append the
// header tells the length so far and the file is flushed, so a run that is killed still
// leaves a file that plays up to its last frame. The bytes depend only on the samples: the
// same run writes the same file.
class WavWriter {
 public:
  static constexpr size_t kHeaderBytes = 44;
  // The most sample bytes a WAV file's 32-bit sizes can tell; samples past it are dropped.
  static constexpr uint64_t kMaxDataBytes = 0xFFFFFFFFull - kHeaderBytes;

  // Creates (or empties) `path` and writes the header; std::runtime_error when it cannot.
  WavWriter(const std::string& path, int32_t sampleRate, int32_t channels);
  WavWriter(const WavWriter&) = delete;
  WavWriter& operator=(const WavWriter&) = delete;

  // Appends whole frames of samples; false (with the file as it was) once writing fails or
  // the file is full.
  bool Append(std::span<const int16_t> samples);
  uint64_t DataBytes() const { return dataBytes_; }
  const std::string& Path() const { return path_; }

 private:
  struct Closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };

  // Writes the two sizes of the header for the data so far.
  bool PatchSizes();

  std::string path_;
  std::unique_ptr<std::FILE, Closer> file_;
  std::vector<unsigned char> bytes_;  // one append's samples, little-endian
  uint64_t dataBytes_ = 0;
  bool failed_ = false;
};

}  // namespace Engine
