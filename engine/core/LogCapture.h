#pragma once

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace Engine {

// Records every log message while it lives (and keeps them off stderr). For tests.
class LogCapture {
 public:
  struct Entry {
    LogLevel level;
    std::string message;
  };

  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<Entry>& Entries() const { return entries_; }
  int Count(LogLevel level) const;
  bool Contains(LogLevel level, const std::string& message) const;
  // The messages of one level, in the order they were written.
  std::vector<std::string> Messages(LogLevel level) const;
  void Clear() { entries_.clear(); }

 private:
  std::vector<Entry> entries_;
  Log::Sink previous_;
};

}  // namespace Engine
