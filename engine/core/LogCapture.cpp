/*
 * Takes over the log's sink on construction, stores each message as an entry and puts the earlier
 * sink back on destruction. Nested captures must therefore end in the reverse order of their
 * creation.
 */
#include "engine/core/LogCapture.h"

namespace Engine {

LogCapture::LogCapture() {
  previous_ = Log::SetSink([this](LogLevel level, std::string_view message) {
    // The text is copied because the view may not outlast the call.
    entries_.push_back({level, std::string(message)});
  });
}

LogCapture::~LogCapture() {
  Log::SetSink(std::move(previous_));
}

int LogCapture::Count(LogLevel level) const {
  int count = 0;
  for (const Entry& entry : entries_)
    count += entry.level == level ? 1 : 0;
  return count;
}

bool LogCapture::Contains(LogLevel level, const std::string& message) const {
  for (const Entry& entry : entries_) {
    if (entry.level == level && entry.message == message) return true;
  }
  return false;
}

std::vector<std::string> LogCapture::Messages(LogLevel level) const {
  std::vector<std::string> messages;
  for (const Entry& entry : entries_) {
    if (entry.level == level) messages.push_back(entry.message);
  }
  return messages;
}

}  // namespace Engine
