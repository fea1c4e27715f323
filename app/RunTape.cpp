/*
 * Records a run or replays one, and takes state digests on the way. The calls go in order: Prepare
 * settles the options, Begin checks the content and keeps the progress, Start opens the recording,
 * BeforeFrame and AfterFrame surround each step, and Finish gives the status. A replay is told by
 * recording_ being set; a recording by path_ being set without it.
 */
#include "app/RunTape.h"

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <ostream>

#include "app/StateDigest.h"
#include "engine/core/Application.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/replay/ContentHash.h"
#include "engine/replay/DataSnapshot.h"
#include "engine/replay/Fnv64.h"

namespace {

// A new empty folder for a replay's saves; empty when none can be made.
std::string MakeDataFolder() {
  std::error_code error;
  const std::filesystem::path temp = std::filesystem::temp_directory_path(error);
  if (error) return "";
  std::string folder = (temp / "potion-replay-XXXXXX").string();
  // mkdtemp fills in the X's in the string's own buffer, so folder then holds the name of the
  // folder it made.
  return mkdtemp(folder.data()) ? folder : "";
}

}  // namespace

RunTape::~RunTape() {
  std::error_code error;
  // Empty unless a replay made its folder. The error goes into a code that is ignored, so a failed
  // removal does not throw from the destructor.
  if (!dataFolder_.empty()) std::filesystem::remove_all(dataFolder_, error);
}

bool RunTape::Refuse(const std::string& why) {
  err_ << why << "\n";
  return false;
}

bool RunTape::Prepare(AppOptions& options) {
  digestEvery_ = options.digest;
  // The file to write or to read; the options are refused when both are given.
  path_ = options.record.empty() ? options.replay : options.record;
  if (options.replay.empty()) return true;
  try {
    recording_ = Engine::Recording::Read(options.replay);
  } catch (const Engine::RecordingError& error) {
    return Refuse(error.what());
  }
  const Engine::RecordingHeader& header = recording_->Header();
  AppOptions recorded;
  std::string error;
  if (!AppOptions::Parse(header.args, recorded, error))
    return Refuse("recording " + path_ + ": its command line does not read: " + error);
  if (options.contentDir.empty()) options.contentDir = recorded.contentDir;
  options.width = recorded.width;
  options.height = recorded.height;
  options.editor = recorded.editor;
  options.brewing = recorded.brewing;  // the watching player prints what the recorded one did
  // Without --seed the run and the watching player take their recorded seeds; with --seed 7 both
  // take 7.
  if (!options.seedGiven) options.seed = header.seed;
  if (header.player)
    player_ = {options.seedGiven ? options.seed : header.player->seed, header.player->levels};
  if (digestEvery_ == 0) digestEvery_ = header.digestEvery;
  // The recorded progress, in a folder of the replay's own: the player's saves stay as they are.
  dataFolder_ = MakeDataFolder();
  if (dataFolder_.empty()) return Refuse("cannot make a data folder for the replay");
  try {
    Engine::DataSnapshot::Restore(header.progress, dataFolder_);
  } catch (const std::runtime_error& failure) {
    return Refuse("recording " + path_ + ": its progress: " + failure.what());
  }
  // App sets the persistent data path from this after Prepare, so a replay's saves go to the
  // temporary folder.
  options.dataDir = dataFolder_;
  return true;
}

bool RunTape::Begin(const std::string& contentFolder) {
  if (!recording_ && path_.empty()) return true;
  try {
    contentHash_ = Engine::ContentHash::Of(contentFolder);
  } catch (const std::runtime_error& error) {
    return Refuse("cannot hash the content: " + std::string(error.what()));
  }
  if (recording_ && recording_->Header().contentHash != contentHash_) {
    return Refuse("recording " + path_ + ": it was made with other content (" +
                  recording_->Header().contentHash + ") than " + contentFolder + " (" +
                  contentHash_ + ")");
  }
  // The progress before anything of the game has run, so before it reads or writes a save.
  if (!recording_)
    progress_ = Engine::DataSnapshot::Take(Engine::Application::PersistentDataPath());
  return true;
}

bool RunTape::Start(Engine::World& world, const AppOptions& options,
                    std::optional<Engine::RecordingHeader::Player> player) {
  // Must return before the file is opened: in a replay path_ names the recording itself, and trunc
  // would empty it.
  if (recording_) {
    Engine::Screen::SetSize(recording_->Header().width, recording_->Header().height);
    return true;
  }
  if (path_.empty()) return true;
  file_.open(path_, std::ios::binary | std::ios::trunc);
  if (!file_) return Refuse("cannot write the recording " + path_);
  Engine::RecordingHeader header;
  header.seed = options.seed;
  header.contentHash = contentHash_;
  header.args = options.args;
  header.progress = progress_;
  header.width = Engine::Screen::Width();
  header.height = Engine::Screen::Height();
  header.player = player;
  header.digestEvery = digestEvery_;
  recorder_ = std::make_unique<Engine::Recorder>(file_, header);
  world.GetInput().SetListener(recorder_.get());
  return true;
}

int64_t RunTape::FrameLimit(int64_t frames) const {
  if (!recording_) return frames;
  // Also keeps the frame index used in BeforeFrame within the recording.
  return std::min(frames, static_cast<int64_t>(recording_->Frames().size()));
}

Engine::Ticks RunTape::BeforeFrame(Engine::World& world, int64_t frame, float dt) {
  if (!recording_) return Engine::ToTicks(dt);
  const Engine::RecordedFrame& recorded = recording_->Frames()[static_cast<size_t>(frame)];
  // The given dt is not used in a replay; the recorded ticks take its place.
  recorded.FeedTo(world);
  return recorded.ticks;
}

bool RunTape::AfterFrame(Engine::World& world, Engine::Ticks ticks, int64_t frame) {
  const std::optional<uint64_t> digest = DigestAt(world, frame);
  if (recorder_) recorder_->EndFrame(ticks, digest);
  if (!recording_ || !digest) return true;
  // frame counts from 1 here, so the first frame's digest is at index 0.
  const std::optional<uint64_t>& recorded =
      recording_->Frames()[static_cast<size_t>(frame - 1)].digest;
  // The intervals may differ: with digests recorded every 60 frames and --digest 90, only frames
  // 180, 360 and so on are compared.
  if (!recorded) return true;
  if (*recorded == *digest) {
    ++digestsMatched_;
    return true;
  }
  err_ << "the replay differs from " << path_ << " at frame " << frame << ": digest "
       << Engine::Fnv64::Hex(*digest) << ", recorded " << Engine::Fnv64::Hex(*recorded) << "\n";
  // Finish turns this into kDiffers; the false returned below ends the run at this frame.
  differs_ = true;
  return false;
}

std::optional<uint64_t> RunTape::DigestAt(Engine::World& world, int64_t frame) {
  // An interval of 60 is due at frames 60, 120 and so on. The first test also keeps a zero
  // interval out of the division.
  if (digestEvery_ <= 0 || frame % digestEvery_ != 0) return std::nullopt;
  const uint64_t digest = StateDigest::Of(world);
  out_ << "frame " << frame << ": digest " << Engine::Fnv64::Hex(digest) << "\n";
  return digest;
}

int RunTape::Finish(int64_t frames) {
  if (recorder_) {
    recorder_->Finish();
    file_.close();
    // Checked after closing, because closing writes out what is still buffered and can itself
    // fail.
    if (!file_) {
      err_ << "cannot write the recording " << path_ << "\n";
      return 1;
    }
    out_ << "recorded " << frames << " frames to " << path_ << "\n";
  }
  if (!recording_) return 0;
  if (differs_) return kDiffers;
  out_ << "replayed " << frames << " of " << recording_->Frames().size() << " frames of " << path_
       << ", " << digestsMatched_ << " digests as recorded\n";
  return 0;
}
