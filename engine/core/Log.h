#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace Engine {

enum class LogLevel { Info, Warning, Error, Exception };

const char* ToString(LogLevel level);

// The engine's log. Messages go to one replaceable sink (stderr by default); tests
// swap in a LogCapture. Process-wide, main thread only.
class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void Info(std::string_view message);
  static void Warning(std::string_view message);
  static void Error(std::string_view message);
  // Logs a caught exception: its dynamic type is not known here, so the text is what().
  static void Exception(const std::exception& error);

  // Replaces the sink and returns the previous one, so callers can restore it.
  static Sink SetSink(Sink sink);
  static void Write(LogLevel level, std::string_view message);

 private:
  static Sink& CurrentSink();
};

}  // namespace Engine
