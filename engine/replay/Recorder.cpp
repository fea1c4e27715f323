#include "engine/replay/Recorder.h"

#include <ostream>
#include <stdexcept>

#include "engine/replay/Crc32.h"

namespace Engine {

Recorder::Recorder(std::ostream& out, const RecordingHeader& header) : out_(out) {
  // A command line is the user's bytes, not always UTF-8: such bytes are written as the
  // replacement character rather than refused, so that recording never stops a run.
  Write(header.ToJson().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void Recorder::PointerMoved(const Vector2& pixels) {
  // Only the last of a run of moves can be seen by the frame.
  if (!frame_.events.empty() && frame_.events.back().kind == RecordedEvent::Kind::Move) {
    // A press between two moves ends the run, so move, press, move stays three events.
    frame_.events.back().at = pixels;
    return;
  }
  Add({.kind = RecordedEvent::Kind::Move, .at = pixels});
}

void Recorder::PrimaryPressed() {
  Add({.kind = RecordedEvent::Kind::Press});
}

void Recorder::PrimaryReleased() {
  Add({.kind = RecordedEvent::Kind::Release});
}

void Recorder::KeyPressed(KeyCode key) {
  Add({.kind = RecordedEvent::Kind::KeyDown, .key = key});
}

void Recorder::KeyReleased(KeyCode key) {
  Add({.kind = RecordedEvent::Kind::KeyUp, .key = key});
}

void Recorder::Paused(bool paused) {
  Add({.kind = paused ? RecordedEvent::Kind::Pause : RecordedEvent::Kind::Resume});
}

void Recorder::Resized(int width, int height) {
  Add({.kind = RecordedEvent::Kind::Resize, .width = width, .height = height});
}

void Recorder::Add(const RecordedEvent& event) {
  if (!finished_) frame_.events.push_back(event);
}

void Recorder::EndFrame(Ticks ticks, std::optional<uint64_t> digest) {
  if (finished_) throw std::logic_error("Recorder::EndFrame(): the recording is finished");
  frame_.ticks = ticks;
  frame_.digest = digest;
  line_.clear();
  // Counts before encoding, so the first frame is number 1, as Recording::Parse expects.
  frame_.Encode(++frames_, line_);
  Write(line_);
  frame_.events.clear();
}

void Recorder::Finish() {
  if (finished_) return;
  finished_ = true;
  // Bypasses Write, since the checksum cannot cover the line that holds it.
  out_ << "end " << frames_ << ' ' << std::hex << crc_ << std::dec << '\n';
  out_.flush();
}

void Recorder::Write(const std::string& line) {
  out_ << line << '\n';
  // The CRC carried from piece to piece has to equal CheckEnd's single pass over the text, so the
  // newline counts too.
  crc_ = Crc32::Of(line, crc_);
  crc_ = Crc32::Of("\n", crc_);
}

}  // namespace Engine
