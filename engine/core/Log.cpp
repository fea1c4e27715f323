/*
 * Passes every message through Write to one process-wide sink, which starts as stderr and can be
 * swapped with SetSink.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace Engine {

const char* ToString(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
    case LogLevel::Exception:
      return "exception";
  }
  return "?";
}

static void WriteToStderr(LogLevel level, std::string_view message) {
  // A string_view need not end in a null character, so its length is passed as the precision.
  std::fprintf(stderr, "[%s] %.*s\n", ToString(level), static_cast<int>(message.size()),
               message.data());
}

Log::Sink& Log::CurrentSink() {
  // Built on first use, so logging also works from the initialisers of other statics.
  static Sink sink = WriteToStderr;
  return sink;
}

void Log::Info(std::string_view message) {
  Write(LogLevel::Info, message);
}
void Log::Warning(std::string_view message) {
  Write(LogLevel::Warning, message);
}
void Log::Error(std::string_view message) {
  Write(LogLevel::Error, message);
}
void Log::Exception(const std::exception& error) {
  Write(LogLevel::Exception, error.what());
}

Log::Sink Log::SetSink(Sink sink) {
  Sink previous = std::move(CurrentSink());
  // An empty sink selects stderr again, which leaves Write with a function it can call.
  CurrentSink() = sink ? std::move(sink) : Sink(WriteToStderr);
  return previous;
}

void Log::Write(LogLevel level, std::string_view message) {
  // A sink that throws must not turn a log call into a crash of the caller.
  try {
    CurrentSink()(level, message);
  } catch (...) {
    WriteToStderr(level, message);
  }
}

}  // namespace Engine
