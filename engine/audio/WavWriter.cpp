/*
 * Lays out a 44-byte RIFF header and then keeps adding samples behind it. The constructor writes
 * the header with both size fields zero and has PatchSizes fill them in; Append converts samples
 * to bytes, writes them at the end and calls PatchSizes again. Both move the one file position, so
 * each write seeks first. The first failure sets failed_, and every later Append returns false at
 * once.
 */
#include "engine/audio/WavWriter.h"

#include <array>
#include <stdexcept>

namespace Engine {

namespace {

constexpr long kRiffSizeAt = 4;
constexpr long kDataSizeAt = 40;

// Stores byte by byte, low byte first, so the file is little-endian whatever the host's byte
// order.
void PutU16(unsigned char* at, uint32_t value) {
  at[0] = static_cast<unsigned char>(value & 0xFF);
  at[1] = static_cast<unsigned char>(value >> 8 & 0xFF);
}

void PutU32(unsigned char* at, uint32_t value) {
  PutU16(at, value & 0xFFFF);
  PutU16(at + 2, value >> 16);
}

bool WriteAt(std::FILE* file, long offset, uint32_t value) {
  std::array<unsigned char, 4> bytes{};
  PutU32(bytes.data(), value);
  return std::fseek(file, offset, SEEK_SET) == 0 &&
         std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
}

}  // namespace

WavWriter::WavWriter(const std::string& path, int32_t sampleRate, int32_t channels)
    : path_(path), file_(std::fopen(path.c_str(), "wb")) {
  if (!file_) throw std::runtime_error("cannot write " + path);
  if (sampleRate <= 0 || channels <= 0 || channels > 8)
    throw std::invalid_argument("a WAV file needs a positive rate and 1 to 8 channels");
  std::array<unsigned char, kHeaderBytes> header{'R', 'I', 'F', 'F', 0,   0,   0,   0,
                                                 'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
  PutU32(&header[16], 16);  // the format chunk's size
  PutU16(&header[20], 1);   // PCM
  PutU16(&header[22], static_cast<uint32_t>(channels));
  PutU32(&header[24], static_cast<uint32_t>(sampleRate));
  // Two bytes per sample: stereo at 48000 Hz gives 4 bytes a frame and 192000 bytes a second.
  const auto frameBytes = static_cast<uint32_t>(channels) * 2;
  PutU32(&header[28], static_cast<uint32_t>(sampleRate) * frameBytes);
  PutU16(&header[32], frameBytes);
  PutU16(&header[34], 16);
  header[36] = 'd';
  header[37] = 'a';
  header[38] = 't';
  header[39] = 'a';
  if (std::fwrite(header.data(), 1, header.size(), file_.get()) != header.size() ||
      !PatchSizes())
    throw std::runtime_error("cannot write " + path);
}

bool WavWriter::Append(std::span<const int16_t> samples) {
  if (failed_) return false;
  const uint64_t bytes = samples.size() * 2;
  // An append that would pass the limit is refused whole, which keeps the sizes in PatchSizes
  // within 32 bits.
  if (dataBytes_ + bytes > kMaxDataBytes) {
    failed_ = true;
    return false;
  }
  // Grows to the largest append once; a frame's share is the same size every frame.
  bytes_.resize(bytes);
  for (size_t i = 0; i < samples.size(); ++i)
    PutU16(&bytes_[i * 2], static_cast<uint16_t>(samples[i]));
  // PatchSizes left the position inside the header, so go back to the end.
  std::FILE* file = file_.get();
  failed_ = std::fseek(file, 0, SEEK_END) != 0 ||
            std::fwrite(bytes_.data(), 1, bytes_.size(), file) != bytes_.size();
  if (!failed_) dataBytes_ += bytes;
  failed_ = failed_ || !PatchSizes();
  return !failed_;
}

bool WavWriter::PatchSizes() {
  std::FILE* file = file_.get();
  const auto data = static_cast<uint32_t>(dataBytes_);
  // The RIFF size leaves out its own first 8 bytes: 200 data bytes give 236 here and 200 in the
  // data field.
  return WriteAt(file, kRiffSizeAt, data + kHeaderBytes - 8) && WriteAt(file, kDataSizeAt, data) &&
         std::fflush(file) == 0;
}

}  // namespace Engine
