#pragma once

#include <cstdint>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/replay/RecordedFrame.h"
#include "engine/replay/RecordingHeader.h"

namespace Engine {

// A recording refused: it does not read, was cut short, was changed, or is of another
// version. The message names the recording and says why.
class RecordingError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A whole recording, read and checked before anything of it is replayed (see Recorder for
// the format): every line's checksum and number, the end line's frame count and checksum of
// the whole, the header's version.
class Recording {
 public:
  // Files bigger than this are not read.
  static constexpr std::uintmax_t kMaxFileSize = 512u * 1024u * 1024u;

  // RecordingError when it cannot be read or is refused; `name` names it in the message.
  static Recording Read(const std::string& path);
  static Recording Parse(const std::string& text, const std::string& name);

  const RecordingHeader& Header() const { return header_; }
  const std::vector<RecordedFrame>& Frames() const { return frames_; }

 private:
  void ParseHeader(const std::string& line, const std::string& name);
  void CheckEnd(const std::string& text, size_t at, const std::string& name) const;

  RecordingHeader header_;
  std::vector<RecordedFrame> frames_;
};

}  // namespace Engine
