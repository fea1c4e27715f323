/*
 * Turns a frame into one line of text and back, and plays its events into a world. Encode writes
 * the frame number, the ticks, the events and an optional digest, then a checksum over them all;
 * Decode checks that sum before it parses anything. Words splits the line for the decoders, whose
 * word forms must stay in step with AppendEvent's, or recorded lines no longer read back.
 */
#include "engine/replay/RecordedFrame.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/core/Screen.h"
#include "engine/core/ScreenSize.h"
#include "engine/core/World.h"
#include "engine/core/WorldInternals.h"
#include "engine/replay/Crc32.h"

namespace Engine {

namespace {

// Floats go through the C library (its "C" locale: the program never sets another), since
// the browser build's standard library has no floating-point to_chars / from_chars.
template <class T>
void AppendNumber(std::string& line, T value, int base = 10) {
  // Room for the longest output: 20 characters for an int64_t, 16 hex digits for a digest, 15 for
  // a float such as -1.23456789e-38.
  char text[32];
  line.push_back(' ');
  if constexpr (std::is_floating_point_v<T>) {
    // Nine significant digits read back as the same float: positions replay bit for bit.
    const int length = std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    line.append(text, static_cast<size_t>(length));
  } else {
    line.append(text, std::to_chars(text, text + sizeof text, value, base).ptr);
  }
}

void AppendEvent(std::string& line, const RecordedEvent& event) {
  using Kind = RecordedEvent::Kind;
  switch (event.kind) {
    case Kind::Move:
      line += " m";
      AppendNumber(line, event.at.x);
      AppendNumber(line, event.at.y);
      break;
    case Kind::Press:
      line += " p";
      break;
    case Kind::Release:
      line += " r";
      break;
    case Kind::KeyDown:
    case Kind::KeyUp:
      line += event.kind == Kind::KeyDown ? " k " : " K ";
      line += ToString(event.key);
      break;
    case Kind::Pause:
      line += " pause";
      break;
    case Kind::Resume:
      line += " resume";
      break;
    case Kind::Resize:
      line += " s";
      AppendNumber(line, event.width);
      AppendNumber(line, event.height);
      break;
  }
}

// The words of a line, one at a time.
class Words {
 public:
  explicit Words(std::string_view text) : text_(text) {}
  bool Next(std::string_view& word) {
    if (text_.empty()) return false;
    const size_t space = text_.find(' ');
    word = text_.substr(0, space);
    // Two spaces in a row give an empty word, which Number and DecodeEvent both refuse, so loose
    // spacing inside a line is an error. The views point into the caller's text, which must
    // outlive them.
    text_ = space == std::string_view::npos ? std::string_view() : text_.substr(space + 1);
    return true;
  }
  template <class T>
  bool Number(T& value, int base = 10) {
    std::string_view word;
    if (!Next(word) || word.empty()) return false;
    if constexpr (std::is_floating_point_v<T>) {
      const std::string copy(word);  // strtof reads up to a terminating zero
      char* end = nullptr;
      value = std::strtof(copy.c_str(), &end);
      // The whole word must be used up, so "12x" is refused. `value` may have been written even
      // when the result is false.
      return end == copy.c_str() + copy.size();
    } else {
      const std::from_chars_result result =
          std::from_chars(word.data(), word.data() + word.size(), value, base);
      return result.ec == std::errc() && result.ptr == word.data() + word.size();
    }
  }

 private:
  std::string_view text_;
};

// `word` is already taken from `words`; the event's arguments are pulled from there. On false some
// of them may be gone and `event` half filled, so the caller gives up the line.
bool DecodeEvent(std::string_view word, Words& words, RecordedEvent& event) {
  using Kind = RecordedEvent::Kind;
  if (word == "m") {
    event.kind = Kind::Move;
    // strtof also accepts "nan" and "inf", hence the finite checks.
    return words.Number(event.at.x) && words.Number(event.at.y) && std::isfinite(event.at.x) &&
           std::isfinite(event.at.y);
  }
  if (word == "k" || word == "K") {
    event.kind = word == "k" ? Kind::KeyDown : Kind::KeyUp;
    std::string_view name;
    const std::optional<KeyCode> key = words.Next(name) ? KeyCodeFromName(name) : std::nullopt;
    event.key = key.value_or(KeyCode::None);
    return key && *key != KeyCode::None && *key != KeyCode::Count;
  }
  if (word == "s") {
    event.kind = Kind::Resize;
    return words.Number(event.width) && words.Number(event.height) && event.width >= 1 &&
           event.height >= 1 && event.width <= ScreenSize::kMaxSide &&
           event.height <= ScreenSize::kMaxSide;
  }
  static constexpr std::pair<std::string_view, Kind> kPlain[] = {
      {"p", Kind::Press}, {"r", Kind::Release}, {"pause", Kind::Pause}, {"resume", Kind::Resume}};
  for (const auto& [name, kind] : kPlain) {
    if (word == name) {
      event.kind = kind;
      return true;
    }
  }
  return false;
}

bool DecodeBody(std::string_view body, int64_t number, RecordedFrame& frame, std::string& error) {
  Words words(body);
  int64_t read = -1;
  // The line carries its own number, so a lost, repeated or moved line is noticed even though its
  // checksum is right.
  if (!words.Number(read) || read != number) {
    error = "expected frame " + std::to_string(number);
    return false;
  }
  if (!words.Number(frame.ticks) || frame.ticks < 0 || frame.ticks > kEndOfTime) {
    error = "the frame time is not a number of ticks";
    return false;
  }
  // Clears what an earlier decode left, so one frame can be reused for line after line. After a
  // failure it may hold the events read so far.
  frame.events.clear();
  frame.digest.reset();
  std::string_view word;
  while (words.Next(word)) {
    RecordedEvent event;
    uint64_t digest = 0;
    // The digest, when there is one, comes last.
    if (word == "d" && !frame.digest && words.Number(digest, 16)) {
      frame.digest = digest;
    } else if (!frame.digest && DecodeEvent(word, words, event)) {
      frame.events.push_back(event);
    } else {
      // Reached also by any word after the digest, a second "d" included, and by a "d" without a
      // valid hex number.
      error = "unreadable event \"" + std::string(word) + "\"";
      return false;
    }
  }
  return true;
}

}  // namespace

// Appends to `line`, keeping what is there. Frame 7 with 16 ticks, a move to (1.5, 2) and digest
// 255 becomes "7 16 m 1.5 2 d ff ~" and the checksum in hex.
void RecordedFrame::Encode(int64_t number, std::string& line) const {
  const size_t start = line.size();
  char text[24];
  line.append(text, std::to_chars(text, text + sizeof text, number).ptr);
  AppendNumber(line, ticks);
  for (const RecordedEvent& event : events)
    AppendEvent(line, event);
  if (digest) {
    line += " d";
    AppendNumber(line, *digest, 16);
  }
  // Summed from `start`, since text already in `line` is not part of the frame and Decode sums
  // only the frame's own line.
  const uint32_t crc = Crc32::Of(std::string_view(line).substr(start));
  line += " ~";
  line.append(text, std::to_chars(text, text + sizeof text, crc, 16).ptr);
}

bool RecordedFrame::Decode(std::string_view line, int64_t number, RecordedFrame& frame,
                           std::string& error) {
  const size_t mark = line.rfind(" ~");
  uint32_t crc = 0;
  if (mark == std::string_view::npos || !Words(line.substr(mark + 2)).Number(crc, 16) ||
      crc != Crc32::Of(line.substr(0, mark))) {
    error = "its checksum does not match";
    return false;
  }
  return DecodeBody(line.substr(0, mark), number, frame, error);
}

// Order matters: a press carries no position, so the move recorded before it must be applied
// first. The ticks and the digest are not used here.
void RecordedFrame::FeedTo(World& world) const {
  InputState& input = world.GetInput();
  for (const RecordedEvent& event : events) {
    switch (event.kind) {
      case RecordedEvent::Kind::Move:
        input.SetPointerPosition(event.at);
        break;
      case RecordedEvent::Kind::Press:
        input.PressPrimary();
        break;
      case RecordedEvent::Kind::Release:
        input.ReleasePrimary();
        break;
      case RecordedEvent::Kind::KeyDown:
        input.PressKey(event.key);
        break;
      case RecordedEvent::Kind::KeyUp:
        input.ReleaseKey(event.key);
        break;
      case RecordedEvent::Kind::Pause:
      case RecordedEvent::Kind::Resume:
        WorldInternals::Runner(world).NotifyPaused(event.kind == RecordedEvent::Kind::Pause);
        break;
      case RecordedEvent::Kind::Resize:
        Screen::SetSize(event.width, event.height);
        break;
    }
  }
}

}  // namespace Engine
