#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ticks.h"
#include "engine/replay/RecordedEvent.h"

namespace Engine {

class World;

// One frame of a recording: what was fed to the world before it, in order, the time it
// stepped, and the world's digest after it when one was taken.
//
// As a line: "NUMBER TICKS EVENT... [d DIGEST] ~CRC", the events being "m X Y" (the pointer
// moved), "p" and "r" (the primary button pressed and released), "k KEY" and "K KEY" (a key
// pressed and released, by its content name), "pause", "resume", and "s W H" (the screen's new
// size); CRC is the CRC-32 of everything before " ~", in hex.
struct RecordedFrame {
  Ticks ticks = 0;
  std::vector<RecordedEvent> events;
  std::optional<uint64_t> digest;

  // The frame time a world steps for `ticks`. Runs step whole ticks, so that a recording of
  // them steps exactly the same again.
  static float Seconds(Ticks ticks) { return static_cast<float>(ToSeconds(ticks)); }

  // Appends the frame's line, numbered `number`, without its end of line. Allocates only
  // while `line` grows.
  void Encode(int64_t number, std::string& line) const;
  // Reads the line numbered `number`; false with `error` saying what is wrong.
  static bool Decode(std::string_view line, int64_t number, RecordedFrame& frame,
                     std::string& error);
  // Feeds the events to the world, in order, as the window and the built-in player did: the
  // pointer and keys to its input, pausing to its behaviours, the size to its screen. The
  // world must be current.
  void FeedTo(World& world) const;
};

}  // namespace Engine
