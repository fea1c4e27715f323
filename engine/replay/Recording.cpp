/*
 * Loads a recorded run back into memory as a header and its frames, throwing RecordingError at the
 * first thing that does not fit. Read takes the bytes from disk and hands them to Parse, which
 * walks them line by line with LineAt. The header must be parsed before the frames, since their
 * digests are checked against its digestEvery, and CheckEnd comes last because it compares the end
 * line with the frames gathered.
 */
#include "engine/replay/Recording.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

#include "engine/content/BoundedJson.h"
#include "engine/replay/Crc32.h"

namespace Engine {

namespace {

// Callers go on as if the condition they refused cannot hold, so this must never return.
[[noreturn]] void Refuse(const std::string& name, const std::string& why) {
  throw RecordingError("recording " + name + ": " + why);
}

[[noreturn]] void RefuseLine(const std::string& name, size_t line, const std::string& why) {
  Refuse(name, "line " + std::to_string(line) + ": " + why);
}

// The line starting at `at`, without its end of line; npos in `next` when it has none.
std::string_view LineAt(const std::string& text, size_t at, size_t& next) {
  // The view points into `text`, which must outlive it. For "ab\ncd", `at` 0 gives "ab" and `next`
  // 3; `at` 3 gives "cd" and npos.
  const size_t end = text.find('\n', at);
  next = end == std::string::npos ? std::string::npos : end + 1;
  return std::string_view(text).substr(at, end == std::string::npos ? text.size() - at : end - at);
}

}  // namespace

Recording Recording::Read(const std::string& path) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error) Refuse(path, "cannot be read: " + error.message());
  if (size > kMaxFileSize)
    Refuse(path, "is bigger than " + std::to_string(kMaxFileSize) + " bytes");
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  if (!in) Refuse(path, "cannot be read");
  return Parse(text.str(), path);
}

Recording Recording::Parse(const std::string& text, const std::string& name) {
  Recording recording;
  size_t next = 0;
  const std::string_view first = LineAt(text, 0, next);
  if (next == std::string::npos) Refuse(name, "it was cut short: it has no end");
  recording.ParseHeader(std::string(first), name);
  size_t lineNumber = 1;
  std::string error;
  // `next` is a valid position here, as npos is refused before each new turn. Text that stops
  // after a complete frame leaves an empty last line, which is refused as cut short before it is
  // decoded.
  while (text.compare(next, 4, "end ") != 0) {
    const size_t at = next;
    const std::string_view line = LineAt(text, at, next);
    ++lineNumber;
    if (next == std::string::npos) Refuse(name, "it was cut short: it has no end");
    RecordedFrame frame;
    if (!RecordedFrame::Decode(line, static_cast<int64_t>(recording.frames_.size()) + 1, frame,
                               error))
      RefuseLine(name, lineNumber, error);
    // A replay checks digests only every digestEvery frames: with none, it would check none.
    if (frame.digest && recording.header_.digestEvery == 0)
      RefuseLine(name, lineNumber, "it holds a digest, but its header's digestEvery is 0");
    recording.frames_.push_back(std::move(frame));
  }
  recording.CheckEnd(text, next, name);
  return recording;
}

void Recording::ParseHeader(const std::string& line, const std::string& name) {
  nlohmann::json json;
  BoundedJson::Refusal refusal;
  if (!BoundedJson::Parse(line, json, refusal))
    RefuseLine(name, 1, "it is no header: " + refusal.ToString());
  std::string error;
  if (!RecordingHeader::FromJson(json, header_, error)) RefuseLine(name, 1, error);
}

void Recording::CheckEnd(const std::string& text, size_t at, const std::string& name) const {
  size_t next = 0;
  const std::string_view line = LineAt(text, at, next);
  std::istringstream words{std::string(line.substr(4))};
  int64_t frames = -1;
  uint32_t crc = 0;
  std::string rest;
  words >> frames >> std::hex >> crc;
  // Exactly two words may follow "end ", the count in decimal and the checksum in hex: "end 3 1f"
  // reads as 3 and 31. The line must also finish with a newline that is the last byte of the text.
  const bool readable = words && !(words >> rest);
  if (!readable || next != text.size()) Refuse(name, "its end line is damaged");
  if (frames != static_cast<int64_t>(frames_.size()))
    Refuse(name, "it ends after " + std::to_string(frames) + " frames but holds " +
                     std::to_string(frames_.size()));
  // Covers the newline before the end line but not the end line itself, matching what
  // Recorder::Write has summed when Finish writes it.
  if (crc != Crc32::Of(std::string_view(text).substr(0, at)))
    Refuse(name, "its checksum does not match: it was changed after it was written");
}

}  // namespace Engine
