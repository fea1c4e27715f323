#pragma once

#include <cstdint>
#include <fstream>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "app/AppOptions.h"
#include "engine/core/Ticks.h"
#include "engine/replay/Recorder.h"
#include "engine/replay/Recording.h"

namespace Engine {
class World;
}

// The recording side of a run: with --record it writes what is fed to the world before each
// frame and the frame's time; with --replay it feeds a recording's frames instead, from the
// recorded progress in a data folder of its own; with --digest it prints the state digest
// every so many frames, writes it into the recording, or compares it with the recording's.
// Without any of them it only makes frames whole ticks, as recorded runs step them.
class RunTape {
 public:
  // The process's exit status when a replay differs from its recording.
  static constexpr int kDiffers = 3;

  RunTape(std::ostream& out, std::ostream& err) : out_(out), err_(err) {}
  ~RunTape();
  RunTape(const RunTape&) = delete;
  RunTape& operator=(const RunTape&) = delete;

  // For a replay: reads the recording and sets the options as the recorded run had them
  // (content, size, seed unless one is given, the built-in player); false with a message
  // when it is refused. Sets the data folder to one of its own holding the recorded progress.
  bool Prepare(AppOptions& options);
  // Before the content loads: hashes its folder (a replay refuses other content than its
  // recording's, false with a message) and, when recording, keeps the saved progress.
  bool Begin(const std::string& contentFolder);
  // Starts recording into the world's input, the screen being as it is now; false with a
  // message when the file cannot be written. `player`: the built-in player's seed and
  // levels when it plays.
  bool Start(Engine::World& world, const AppOptions& options,
             std::optional<Engine::RecordingHeader::Player> player);

  bool Replaying() const { return recording_.has_value(); }
  // The built-in player of the recorded run, for a replay to watch with (nullopt: none).
  std::optional<Engine::RecordingHeader::Player> RecordedPlayer() const { return player_; }
  // The frames the run may step: a replay's are the recording's.
  int64_t FrameLimit(int64_t frames) const;

  // The ticks the coming frame (`frame` stepped before it) steps for the frame time `dt`;
  // a replay feeds the recorded frame's input and steps its recorded time.
  Engine::Ticks BeforeFrame(Engine::World& world, int64_t frame, float dt);
  // After frame number `frame`: records it, takes the digest when one is due; false when
  // the replay differs from its recording there.
  bool AfterFrame(Engine::World& world, Engine::Ticks ticks, int64_t frame);
  // Ends the recording or the replay, telling how it went; returns the exit status it asks
  // for (0, or kDiffers; 1 when the recording could not be written).
  int Finish(int64_t frames);

 private:
  bool Refuse(const std::string& why);
  std::optional<uint64_t> DigestAt(Engine::World& world, int64_t frame);

  std::ostream& out_;
  std::ostream& err_;
  int64_t digestEvery_ = 0;
  std::string path_;
  std::optional<Engine::Recording> recording_;
  std::string contentHash_;
  nlohmann::json progress_;
  std::optional<Engine::RecordingHeader::Player> player_;
  std::string dataFolder_;  // a replay's own, removed at the end
  std::ofstream file_;
  std::unique_ptr<Engine::Recorder> recorder_;
  int64_t digestsMatched_ = 0;
  bool differs_ = false;
};
