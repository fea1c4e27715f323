// One recording, read as a replay reads it. Its checksums are given back to it first, so that
// a mutation reaches the reader of lines and events instead of stopping at a checksum; what
// reads is fed to a world, and written again it must read back the same.
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/World.h"
#include "engine/replay/Crc32.h"
#include "engine/replay/Recording.h"
#include "fuzz/FuzzSetup.h"

namespace {

std::string Hex(uint32_t value) {
  char text[16];
  return std::string(text, std::to_chars(text, text + sizeof text, value, 16).ptr);
}

// `text` with each frame line's checksum and the end line's count and checksum as a recorder
// would have written them. Lines are those the reader sees: the first is the header, frame
// lines follow up to the first that starts with "end ", and what comes after is left as it is.
std::string Signed(std::string_view text) {
  std::string out;
  size_t at = 0;
  int64_t frames = -1;  // the header is no frame
  while (at < text.size()) {
    const size_t end = text.find('\n', at);
    if (end == std::string_view::npos) break;  // cut short: left so
    std::string_view line = text.substr(at, end - at);
    at = end + 1;
    if (frames >= 0 && line.substr(0, 4) == "end ") {
      out += "end " + std::to_string(frames) + " " + Hex(Engine::Crc32::Of(out)) + "\n";
      break;
    }
    if (frames++ >= 0) {
      line = line.substr(0, line.rfind(" ~"));
      out.append(line);
      out += " ~" + Hex(Engine::Crc32::Of(line));
    } else {
      out.append(line);
    }
    out += '\n';
  }
  out.append(text.substr(at));
  return out;
}

// The recording as this program writes it.
std::string Written(const Engine::Recording& recording) {
  std::string text = recording.Header().ToJson().dump() + "\n";
  int64_t number = 0;
  for (const Engine::RecordedFrame& frame : recording.Frames()) {
    frame.Encode(++number, text);
    text += '\n';
  }
  return Signed(text + "end \n");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzSetup::Instance();
  const std::string text = Signed(std::string_view(reinterpret_cast<const char*>(data), size));
  std::string written;
  try {
    const Engine::Recording recording = Engine::Recording::Parse(text, "fuzzed.rec");
    Engine::World world;
    for (const Engine::RecordedFrame& frame : recording.Frames()) {
      frame.FeedTo(world);
      world.GetInput().EndFrame();
    }
    written = Written(recording);
  } catch (const Engine::RecordingError&) {
    return 0;  // refused, with a reason: no finding
  }
  // What was read once is in the program's own form: read and written again, it stays so.
  if (Written(Engine::Recording::Parse(written, "written.rec")) != written) std::abort();
  return 0;
}
