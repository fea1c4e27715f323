#include "app/App.h"

#include <algorithm>
#include <cstdint>
#include <ostream>
#include "app/RunTape.h"

#include "engine/content/ContentLoader.h"
#include "engine/content/Scenes.h"
#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/platform/GameWindow.h"
#include "engine/render/RenderService.h"
#include "engine/replay/RecordedFrame.h"
#include "game/GameTypes.h"
#include "game/autoplay/AutoPlayer.h"

#ifndef POTION_CONTENT_DIR
#define POTION_CONTENT_DIR "content"
#endif

App::App(AppOptions options, std::ostream& out, std::ostream& err)
    : options_(std::move(options)), out_(out), err_(err) {}

int App::Run() {
  RegisterGameTypes();
  RunTape tape(out_, err_);
  if (!tape.Prepare(options_)) return 2;
  Engine::World world;
  Engine::Application::SetIsEditor(options_.editor);
  if (!options_.dataDir.empty()) Engine::Application::SetPersistentDataPath(options_.dataDir);
  Engine::Random::InitState(options_.seed);
  world.Service<Engine::RenderService>();  // draws to the null backend until a window exists
  if (!tape.Begin(ContentFolder()) || !LoadContent(world)) return 2;
  if (!Engine::Scenes::Load(kFirstScene)) {
    err_ << "the content has no scene \"" << kFirstScene << "\"\n";
    return 2;
  }
  const bool shown = !options_.headless && Engine::SdlWindow::DisplayAvailable();
  if (!options_.headless && !shown) out_ << "no display: running headless\n";
  std::unique_ptr<AutoPlayer> player = MakePlayer(world, tape, shown);
  std::unique_ptr<Engine::GameWindow> window;
  if (shown || !options_.screenshot.empty()) {
    window = OpenWindow(world, shown, !player, !tape.Replaying());
    if (!window && !options_.screenshot.empty()) return 1;
  }
  std::optional<Engine::RecordingHeader::Player> played;
  if (player) played = Engine::RecordingHeader::Player{options_.seed, PlayerLevels(shown)};
  if (!tape.Start(world, options_, played)) return 1;
  ReportSceneChanges(world);
  int64_t frame = 0;
  RunFrames(world, window.get(), shown && window, player.get(), tape, frame);
  Engine::Application::NotifyQuitting();
  ReportEnd(world, frame);
  if (player) player->PrintSummary(frame);
  if (const int status = tape.Finish(frame); status != 0) return status;
  if (window && !options_.screenshot.empty() && !WriteScreenshot(*window)) return 1;
  return player && player->Stuck() ? 1 : 0;
}

int App::PlayerLevels(bool shown) const {
  return options_.levels >= 0 ? options_.levels : shown ? 0 : 1;
}

// A replay's player only watches: it plays into input of its own, which reaches nothing, and
// prints what it sees as the recorded player did.
std::unique_ptr<AutoPlayer> App::MakePlayer(Engine::World& world, const RunTape& tape, bool shown) {
  if (tape.Replaying()) {
    const auto recorded = tape.RecordedPlayer();
    if (!recorded) return nullptr;
    return std::make_unique<AutoPlayer>(watchedInput_, recorded->seed, recorded->levels, out_);
  }
  if (!options_.autoplay && shown) return nullptr;
  return std::make_unique<AutoPlayer>(world.GetInput(), options_.seed, PlayerLevels(shown), out_);
}

std::unique_ptr<Engine::GameWindow> App::OpenWindow(Engine::World& world, bool shown,
                                                    bool takesPointer, bool feedsGame) {
  Engine::GameWindow::Options options;
  options.takesPointer = takesPointer;
  options.feedsGame = feedsGame;
  options.width = options_.width;
  options.height = options_.height;
  options.shown = shown;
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

void App::RunFrames(Engine::World& world, Engine::GameWindow* window, bool shown,
                    AutoPlayer* player, RunTape& tape, int64_t& frame) {
  const int64_t frames = tape.FrameLimit(options_.frames >= 0 ? options_.frames : INT64_MAX);
  // A replay steps its recorded frames, whatever its watching player makes of them.
  while (frame < frames && !Engine::Application::QuitRequested() &&
         (tape.Replaying() || !(player && player->Finished()))) {
    float dt = kFrameSeconds;
    if (window) {
      window->HandleEvents();
      if (Engine::Application::QuitRequested()) break;
      const float real = window->NextFrameSeconds();
      if (shown) dt = real;
      // A paused game keeps its window and steps nothing.
      if (window->Paused()) continue;
    }
    const Engine::Ticks ticks = tape.BeforeFrame(world, frame, dt);
    if (player) player->BeforeFrame();
    world.Step(Engine::RecordedFrame::Seconds(ticks));
    ++frame;
    ReportSceneChanges(world);
    if (!tape.AfterFrame(world, ticks, frame)) break;
    if (shown) window->Present();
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

std::string App::ContentFolder() const {
  return options_.contentDir.empty() ? POTION_CONTENT_DIR : options_.contentDir;
}

bool App::LoadContent(Engine::World& world) {
  const std::string folder = ContentFolder();
  const Engine::ContentProblems problems = Engine::ContentLoader::LoadFolder(world, folder);
  for (const Engine::ContentProblem& problem : problems)
    err_ << problem.ToString() << "\n";
  if (!problems.empty()) {
    err_ << problems.size() << " problem(s) in the content of " << folder << "\n";
    return false;
  }
  out_ << "content: " << world.Assets().size() << " assets from " << folder << "\n";
  return true;
}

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
