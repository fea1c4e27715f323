/*
 * Checks the static logger through the sink it writes to. A LogCapture gathers what arrives, and
 * the tests compare its entries by level, text and order, swap in a sink of their own, or use one
 * that throws. The sink is shared by all Log calls, so a test that replaces it keeps the one
 * SetSink hands back and puts it back before it ends.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/LogCapture.h"

namespace {

using Engine::Log;
using Engine::LogCapture;
using Engine::LogLevel;

TEST(LogTest, EveryLevelReachesTheSinkWithItsText) {
  LogCapture logs;
  Log::Info("info text");
  Log::Warning("warning text");
  Log::Error("error text");
  Log::Exception(std::runtime_error("exception text"));

  // Stops the test on a wrong count, because the loop below indexes Entries() up to
  // expected.size().
  ASSERT_EQ(logs.Entries().size(), 4u);
  const std::vector<std::pair<LogLevel, std::string>> expected = {
      {LogLevel::Info, "info text"},
      {LogLevel::Warning, "warning text"},
      {LogLevel::Error, "error text"},
      {LogLevel::Exception, "exception text"}};
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(logs.Entries()[i].level, expected[i].first);
    EXPECT_EQ(logs.Entries()[i].message, expected[i].second);
  }
}

TEST(LogTest, ASinkReplacedIsHandedBackAndCanBeRestored) {
  LogCapture outer;
  std::vector<std::string> seen;
  Log::Sink previous =
      Log::SetSink([&seen](LogLevel, std::string_view message) { seen.emplace_back(message); });
  Log::Info("to the new sink");
  // Without this the next message would go to seen, and outer would miss it.
  Log::SetSink(std::move(previous));
  Log::Info("to the capture again");

  EXPECT_EQ(seen, std::vector<std::string>{"to the new sink"});
  EXPECT_EQ(outer.Messages(LogLevel::Info), std::vector<std::string>{"to the capture again"});

  {
    LogCapture inner;  // captures nest: the inner one restores the outer one
    Log::Warning("inner");
    EXPECT_EQ(inner.Count(LogLevel::Warning), 1);
  }
  Log::Warning("outer");
  EXPECT_EQ(outer.Messages(LogLevel::Warning), std::vector<std::string>{"outer"});
}

TEST(LogTest, ASinkThatThrowsDoesNotBreakTheCaller) {
  LogCapture outer;
  Log::Sink previous =
      Log::SetSink([](LogLevel, std::string_view) { throw std::runtime_error("sink down"); });
  EXPECT_NO_THROW(Log::Error("still written, to stderr"));
  Log::SetSink(std::move(previous));
  // The capture's sink was swapped out while the error was logged, so no entry may have reached
  // it.
  EXPECT_TRUE(outer.Entries().empty());
}

}  // namespace
