/*
 * Turns a WAV file into the interleaved samples, channel count and rate a clip keeps. Both ways
 * in, ReadNamedFiles for content and LoadWav for a direct path, go through ReadWav, which loads
 * the bytes, walks the chunks and checks the limits, and then through Decode, the one step here
 * that changes the samples. A failure along the way is thrown as std::runtime_error; LoadWav lets
 * it through, while ReadNamedFiles reports it to the context.
 */
#include "engine/audio/SoundClip.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "engine/content/ClassBuilder.h"
#include "engine/content/ContentStore.h"
#include "engine/content/ReadContext.h"
#include "engine/core/World.h"

namespace Engine {

namespace {

// The fields of a WAV file's "fmt " chunk that decide whether we can play it.
struct WavFormat {
  uint16_t encoding = 0;
  uint16_t channels = 0;
  uint32_t sampleRate = 0;
  uint16_t bitsPerSample = 0;
};

constexpr uint16_t kPcmEncoding = 1;

// Joins the bytes lowest first, whatever the machine's own order, so 10 00 00 00 in hex gives 16.
// The caller makes sure four bytes remain at `at`.
uint32_t ReadU32(const std::vector<char>& bytes, size_t at) {
  const auto* b = reinterpret_cast<const unsigned char*>(bytes.data() + at);
  return static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 |
         static_cast<uint32_t>(b[2]) << 16 | static_cast<uint32_t>(b[3]) << 24;
}

uint16_t ReadU16(const std::vector<char>& bytes, size_t at) {
  // Read as unsigned, since a plain char of 0x80 or more could be negative and would smear its
  // sign over the high byte.
  const auto* b = reinterpret_cast<const unsigned char*>(bytes.data() + at);
  return static_cast<uint16_t>(b[0] | b[1] << 8);
}

bool TagAt(const std::vector<char>& bytes, size_t at, const char* tag) {
  return std::memcmp(bytes.data() + at, tag, 4) == 0;
}

[[noreturn]] void Fail(const std::string& path, const std::string& reason) {
  throw std::runtime_error("the sound file \"" + path + "\" " + reason);
}

std::vector<char> ReadBounded(const std::filesystem::path& path) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error) Fail(path.string(), "cannot be read: " + error.message());
  // Checked before reading, so an oversized file is turned away without being loaded into memory.
  if (size > SoundClip::kMaxFileBytes) {
    Fail(path.string(), "is bigger than " + std::to_string(SoundClip::kMaxFileBytes) + " bytes");
  }
  std::ifstream in(path, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A file that could not be opened has its fail bit set without end-of-file, so it is reported
  // here and not as an empty WAV.
  if (!in.good() && !in.eof()) Fail(path.string(), "cannot be read");
  return bytes;
}

void CheckFormat(const std::string& path, const WavFormat& format) {
  if (format.encoding != kPcmEncoding) Fail(path, "is not plain PCM");
  if (format.bitsPerSample != 16) Fail(path, "does not hold 16-bit samples");
  if (format.channels != 1 && format.channels != 2) Fail(path, "is neither mono nor stereo");
  if (format.sampleRate < SoundClip::kMinSampleRate ||
      format.sampleRate > SoundClip::kMaxSampleRate) {
    Fail(path, "has a sample rate outside " + std::to_string(SoundClip::kMinSampleRate) + ".." +
                   std::to_string(SoundClip::kMaxSampleRate) + " Hz");
  }
}

}  // namespace

struct SoundClip::Wav {
  std::vector<char> bytes;
  WavFormat format;
  size_t dataAt = 0;
  size_t frames = 0;
};

void SoundClip::ReadNamedFiles(ReadContext& context) {
  try {
    if (file_.empty()) throw std::runtime_error("a SoundClip needs a \"file\"");
    const Wav wav = ReadWav(ContentStore::FilePath(OwningWorld(), file_));
    // The samples are counted against the content's budget before they are decoded.
    ReadContext::Scope scope(context, "file");
    const uint64_t bytes = uint64_t{sizeof(int16_t)} * wav.frames * wav.format.channels;
    // A refused claim skips Decode, so the clip keeps the samples it had.
    if (ContentStore::ClaimMemory(OwningWorld(), bytes, context)) Decode(wav);
  } catch (const std::runtime_error& error) {
    context.Error(error.what());
  }
}

void SoundClip::LoadWav(const std::filesystem::path& path) {
  // ReadWav throws before Decode touches a member, which is what leaves the clip unchanged on
  // failure.
  Decode(ReadWav(path));
}

SoundClip::Wav SoundClip::ReadWav(const std::filesystem::path& path) {
  const std::string name = path.string();
  Wav wav;
  wav.bytes = ReadBounded(path);
  const std::vector<char>& bytes = wav.bytes;
  if (bytes.size() < 12 || !TagAt(bytes, 0, "RIFF") || !TagAt(bytes, 8, "WAVE")) {
    Fail(name, "is not a WAV file");
  }
  bool haveFormat = false;
  size_t dataSize = 0;
  bool haveData = false;
  // Chunks follow one another, each an id, a size and that many bytes (padded to even).
  for (size_t at = 12; at + 8 <= bytes.size();) {
    // The size leaves out the chunk's own 8-byte header: a 16-byte format chunk at 12 has its body
    // at 20 and the next chunk at 36.
    const size_t size = ReadU32(bytes, at + 4);
    const size_t body = at + 8;
    // The loop's condition keeps `body` within the file, so this subtraction cannot wrap; adding
    // `size` to `body` instead could overflow where size_t has 32 bits.
    if (size > bytes.size() - body) Fail(name, "is cut short");
    if (TagAt(bytes, at, "fmt ")) {
      // The fields read below reach up to byte 16 of the body; any extra bytes of a longer chunk
      // are ignored.
      if (size < 16) Fail(name, "has a broken format chunk");
      wav.format = {ReadU16(bytes, body), ReadU16(bytes, body + 2), ReadU32(bytes, body + 4),
                    ReadU16(bytes, body + 14)};
      haveFormat = true;
    } else if (TagAt(bytes, at, "data")) {
      wav.dataAt = body;
      dataSize = size;
      haveData = true;
    }
    // An odd size skips one padding byte. If that passes the end of the file, the loop just ends.
    at = body + size + (size & 1);
  }
  // Asked only after the walk, so the two chunks may come in either order, with unknown ones
  // between them.
  if (!haveFormat || !haveData) Fail(name, "has no format or no data chunk");
  // Must come before the divisions below, as it rules out zero channels and a zero rate.
  CheckFormat(name, wav.format);
  // Whole frames only: 10 bytes of stereo data give 10 / 4 = 2 frames, and the last 2 bytes are
  // dropped.
  wav.frames = dataSize / (2u * wav.format.channels);
  if (wav.frames == 0) Fail(name, "holds no samples");
  if (static_cast<double>(wav.frames) / wav.format.sampleRate > kMaxSeconds) {
    Fail(name, "is longer than " + std::to_string(static_cast<int>(kMaxSeconds)) + " seconds");
  }
  return wav;
}

void SoundClip::Decode(const Wav& wav) {
  std::vector<int16_t> samples(wav.frames * wav.format.channels);
  for (size_t i = 0; i < samples.size(); ++i) {
    // The cast brings back the sign: bytes FF FF read as 65535 and become -1.
    samples[i] = static_cast<int16_t>(ReadU16(wav.bytes, wav.dataAt + 2 * i));
  }
  samples_ = std::move(samples);
  channels_ = wav.format.channels;
  sampleRate_ = static_cast<int32_t>(wav.format.sampleRate);
}

void SoundClip::Reflect(ClassBuilder<SoundClip>& c) {
  c.Field("file", &SoundClip::file_);
}

}  // namespace Engine
