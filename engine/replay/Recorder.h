#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

#include "engine/core/InputListener.h"
#include "engine/core/Ticks.h"
#include "engine/replay/RecordedFrame.h"
#include "engine/replay/RecordingHeader.h"

namespace Engine {

// Writes a recording as a run goes: listening to a world's input (InputState::SetListener),
// it gathers what is fed before a frame, and EndFrame writes that frame's line. A test that
// drives a world can record the same way and keep the text when it fails, for Recording to
// read and RecordedFrame::FeedTo to replay:
//
//   std::ostringstream text;
//   Recorder recorder(text, header);
//   world.GetInput().SetListener(&recorder);
//   ... feed the input, world.Step(RecordedFrame::Seconds(ticks)), recorder.EndFrame(ticks);
//   recorder.Finish();  // then save text.str()
//
// The format: the header's JSON on the first line, a line per frame (see RecordedFrame), and
// "end FRAMES CRC" last, CRC being the CRC-32 of every byte before that line; a recording
// without it was cut short.
class Recorder : public InputListener {
 public:
  // Writes the header at once.
  Recorder(std::ostream& out, const RecordingHeader& header);

  void PointerMoved(const Vector2& pixels) override;
  void PrimaryPressed() override;
  void PrimaryReleased() override;
  void KeyPressed(KeyCode key) override;
  void KeyReleased(KeyCode key) override;
  void Paused(bool paused) override;
  void Resized(int width, int height) override;

  // Writes the frame just stepped for `ticks`, with what was fed before it and `digest`.
  void EndFrame(Ticks ticks, std::optional<uint64_t> digest = std::nullopt);
  // Writes the last line; nothing is recorded after it.
  void Finish();
  int64_t Frames() const { return frames_; }

 private:
  void Add(const RecordedEvent& event);
  void Write(const std::string& line);

  std::ostream& out_;
  RecordedFrame frame_;  // the frame being gathered; its events keep their room
  std::string line_;
  uint32_t crc_ = 0;
  int64_t frames_ = 0;
  bool finished_ = false;
};

}  // namespace Engine
