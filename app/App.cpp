/*
 * Carries one run from its options to an exit status. Start builds the tape, world, player, window
 * and sound capture in the order they depend on each other, then Run hands Frame and Finish to the
 * frame loop. In Frame the tape turns the frame's seconds into ticks, the world steps by those
 * ticks, and the capture, the scene report and the tape then look at the result. A false from a
 * step in Frame ends the run, and Finish weighs the outcomes into one status.
 */
#include "app/App.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <ostream>

#include "app/GameStartup.h"
#include "app/RunDriver.h"
#include "app/RunTape.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/WavWriter.h"
#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "engine/platform/FrameLoop.h"
#include "engine/platform/GameWindow.h"
#include "engine/replay/RecordedFrame.h"
#include "game/autoplay/AutoPlayer.h"

App::App(AppOptions options, std::ostream& out, std::ostream& err, RunDriver* driver)
    : options_(std::move(options)), out_(out), err_(err), driver_(driver) {}

// The window and the report go before the world they use.
App::~App() {
  // watchedInput_ is declared after player_, so in the members' own order it would be destroyed
  // first. This reset makes the player go before the input it may have been built on.
  player_.reset();
  report_.reset();
  window_.reset();
  world_.reset();  // before the tape, whose recorder may listen to its input
}

int App::Run() {
  // kRunning is -1, which no exit status uses, so one int can carry both answers.
  if (const int status = Start(); status != kRunning) return status;
  return Engine::FrameLoop::Run([this] { return Frame(); }, [this] { return Finish(); });
}

int App::Start() {
  // Prepare may rewrite options_ for a replay, so it comes before anything here reads an option.
  tape_ = std::make_unique<RunTape>(out_, err_);
  if (!tape_->Prepare(options_)) return 2;
  world_ = GameStartup::Start(options_, out_, err_,
                              [this](const std::string& folder) { return tape_->Begin(folder); });
  if (!world_) return 2;
  Engine::World& world = *world_;
  if (soundListener_) world.Service<Engine::AudioService>().AddStartListener(*soundListener_);
  const bool shown = !options_.headless && Engine::SdlWindow::DisplayAvailable();
  if (!options_.headless && !shown) out_ << "no display: running headless\n";
  // A driver rules out the built-in player. With no player to print its steps, whether a driver or
  // a person plays, the report below prints the phases.
  if (!driver_) player_ = MakePlayer(world, shown);
  if (!player_) report_ = std::make_unique<PlayReport>(world, out_);
  // Before the window, which then opens no sound device.
  if (!options_.audioOut.empty() && !StartCapture(world)) return 1;
  // A headless run still needs a window to draw into when a screenshot is asked for.
  if (shown || !options_.screenshot.empty()) {
    window_ = OpenWindow(world, shown, !player_, !tape_->Replaying());
    // Failing to draw is fatal only when a screenshot depends on it; otherwise the run goes on
    // without a window.
    if (!window_ && !options_.screenshot.empty()) return 1;
  }
  shown_ = shown && window_;
  // Without --frames the limit is INT64_MAX, in effect none, unless the tape sets its own.
  frames_ = tape_->FrameLimit(options_.frames >= 0 ? options_.frames : INT64_MAX);
  // Holds the level count as resolved, not as typed: a headless run without --levels records 1,
  // not -1.
  std::optional<Engine::RecordingHeader::Player> played;
  if (player_ && !tape_->Replaying())
    played = Engine::RecordingHeader::Player{options_.seed, PlayerLevels(shown)};
  if (!tape_->Start(world, options_, played)) return 1;
  ReportSceneChanges(world);
  return kRunning;
}

bool App::Frame() {
  // frame_ counts the frames already stepped, so a limit of 3 steps frames 0, 1 and 2, and a limit
  // of 0 steps none.
  if (frame_ >= frames_ || Engine::Application::QuitRequested()) return false;
  // A replay steps its recorded frames, whatever its watching player makes of them.
  if (!tape_->Replaying() && player_ && player_->Finished()) return false;
  if (driver_ && driver_->Finished()) return false;
  float dt = kFrameSeconds;
  if (window_) {
    window_->HandleEvents();
    // Handling the events may itself bring a quit request, which must not cost another step.
    if (Engine::Application::QuitRequested()) return false;
    const float real = window_->NextFrameSeconds();
    if (shown_) dt = real;
    // A paused game keeps its window and steps nothing.
    if (window_->Paused()) return true;
  }
  // The driver's time replaces both the fixed and the measured one.
  if (driver_) dt = driver_->BeforeFrame(*world_, frame_);
  const Engine::Ticks ticks = tape_->BeforeFrame(*world_, frame_, dt);
  if (player_) player_->BeforeFrame();
  // Steps the time converted back from ticks, not dt, so that a replay with the same ticks steps
  // the same seconds.
  world_->Step(Engine::RecordedFrame::Seconds(ticks));
  // Counted between the two tape calls: on the first pass BeforeFrame gets 0 and AfterFrame gets
  // 1.
  ++frame_;
  if (capture_ && !CaptureFrame(*world_)) return false;
  ReportSceneChanges(*world_);
  if (!tape_->AfterFrame(*world_, ticks, frame_)) return false;
  if (shown_) window_->Present();
  return true;
}

int App::Finish() {
  Engine::Application::NotifyQuitting();
  ReportEnd(*world_, frame_);
  if (player_) player_->PrintSummary(frame_);
  // The tape's status comes first, so a replay that differs returns 3 and writes no screenshot.
  if (const int status = tape_->Finish(frame_); status != 0) return status;
  if (window_ && !options_.screenshot.empty() && !WriteScreenshot(*window_)) return 1;
  if (captureFailed_) return 1;
  if (capture_) out_ << "sound: " << options_.audioOut << "\n";
  // A stuck player counts only after everything else has succeeded.
  return player_ && player_->Stuck() ? 1 : 0;
}

int App::PlayerLevels(bool shown) const {
  // An explicit --levels wins; otherwise 0, meaning no limit, in a window and 1 without one.
  return options_.levels >= 0 ? options_.levels : shown ? 0 : 1;
}

// A replay's player only watches: it plays into input of its own, which reaches nothing, and
// prints what it sees as the recorded player did.
std::unique_ptr<AutoPlayer> App::MakePlayer(Engine::World& world, bool shown) {
  if (tape_->Replaying()) {
    const auto recorded = tape_->RecordedPlayer();
    if (!recorded) return nullptr;
    return std::make_unique<AutoPlayer>(watchedInput_, recorded->seed, recorded->levels, out_,
                                        options_.brewing);
  }
  // Without a display the built-in player plays even when --autoplay is not given.
  if (!options_.autoplay && shown) return nullptr;
  return std::make_unique<AutoPlayer>(world.GetInput(), options_.seed, PlayerLevels(shown), out_,
                                      options_.brewing);
}

std::unique_ptr<Engine::GameWindow> App::OpenWindow(Engine::World& world, bool shown,
                                                    bool takesPointer, bool feedsGame) {
  Engine::GameWindow::Options options;
  options.takesPointer = takesPointer;
  options.feedsGame = feedsGame;
  options.width = options_.width;
  options.height = options_.height;
  options.shown = shown;
  // A target of 30 gives 30 frames a second, and a target of 0 or less falls back to 60.
  const int target = Engine::Application::TargetFrameRate();
  // Offscreen frames are not shown to anyone: no waiting.
  options.framesPerSecond = shown ? (target > 0 ? target : 60) : 0;
  try {
    return std::make_unique<Engine::GameWindow>(world, options);
  } catch (const std::exception& error) {
    err_ << "cannot draw: " << error.what() << "\n";
    if (shown) out_ << "running headless\n";
    return nullptr;
  }
}

bool App::WriteScreenshot(Engine::GameWindow& window) {
  try {
    window.Screenshot(options_.screenshot);
  } catch (const std::exception& error) {
    err_ << "cannot write the screenshot: " << error.what() << "\n";
    return false;
  }
  out_ << "screenshot: " << options_.screenshot << "\n";
  return true;
}

bool App::StartCapture(Engine::World& world) {
  try {
    capture_ = std::make_unique<Engine::WavWriter>(
        options_.audioOut, Engine::AudioMixer::kOutputRate, Engine::AudioMixer::kOutputChannels);
  } catch (const std::exception& error) {
    err_ << "cannot write the sound: " << error.what() << "\n";
    return false;
  }
  world.Service<Engine::AudioService>().SetCapturing(true);
  return true;
}

// Runs once after each step, so the file holds the frames' samples in order. A failure sets
// captureFailed_, which makes Finish return 1.
bool App::CaptureFrame(Engine::World& world) {
  if (capture_->Append(world.Service<Engine::AudioService>().FrameSamples())) return true;
  err_ << "cannot write the sound: " << options_.audioOut << " is full or cannot be written\n";
  captureFailed_ = true;
  return false;
}

// Adds up the hierarchy sizes of the scene's roots: roots of 3 and 4 objects give 7.
static size_t CountObjects(const Engine::Scene& scene) {
  size_t count = 0;
  for (Engine::Transform* root : scene.Roots())
    count += root->GetSceneObject().Hierarchy().size();
  return count;
}

void App::ReportSceneChanges(Engine::World& world) {
  const auto& scenes = world.LoadedScenes();
  // Compared in place, so that a frame in which nothing changed allocates nothing.
  const bool same =
      scenes.size() == sceneNames_.size() &&
      std::equal(scenes.begin(), scenes.end(), sceneNames_.begin(),
                 [](const auto& scene, const std::string& name) { return scene->Name() == name; });
  if (same) return;
  // Gathered apart because the loop below still needs the old names to tell which scenes are new.
  // Going from "Loading" to "Loading" and "Shop" reports only "Shop"; a scene that merely went
  // away prints nothing.
  std::vector<std::string> names;
  for (const auto& scene : scenes)
    names.push_back(scene->Name());
  for (const auto& scene : scenes) {
    bool known = false;
    for (const std::string& name : sceneNames_)
      known = known || name == scene->Name();
    if (!known) {
      out_ << "frame " << world.GetTime().frameCount << ": scene \"" << scene->Name()
           << "\" started with " << CountObjects(*scene) << " objects\n";
    }
  }
  sceneNames_ = std::move(names);
}

void App::ReportEnd(Engine::World& world, int64_t frames) {
  out_ << "stopped after " << frames << " frames (" << world.GetTime().Seconds()
       << " s of game time)";
  for (const auto& scene : world.LoadedScenes())
    out_ << ", scene \"" << scene->Name() << "\"";
  out_ << "\n";
}
