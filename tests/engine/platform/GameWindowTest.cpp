/*
 * Tests how a window turns queued SDL events into engine state. A test pushes made-up events onto
 * SDL's queue, has the window take them with HandleEvents, and then reads the world's input, the
 * static Screen and Application state, or the notes a behaviour took. A press or release is noted
 * only when the world is stepped after HandleEvents, so the order is push, handle, step. The
 * fixture's window can be replaced by one that leaves the pointer alone or feeds the game nothing.
 */
#include "engine/platform/GameWindow.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/content/ClassBuilder.h"
#include "engine/core/Application.h"
#include "engine/core/Screen.h"
#include "engine/replay/Recorder.h"
#include "engine/replay/Recording.h"
#include "tests/support/TestWorld.h"

namespace Engine {
namespace {

// Notes what its world's notifications and input look like when it is updated.
class NoteTaker : public Behaviour {
 public:
  std::vector<std::string> notes;

 protected:
  // Polls the input, so an edge is noted only if the world is stepped after the event was handled.
  // The pause notes below come by callback from inside HandleEvents and need no step.
  void Update() override {
    const InputState& input = GetSceneObject().GetWorld().GetInput();
    if (input.PrimaryPressedThisFrame()) notes.push_back("pressed");
    if (input.PrimaryReleasedThisFrame()) notes.push_back("released");
  }
  void OnApplicationPaused(bool paused) override { notes.push_back(paused ? "paused" : "resumed"); }
};

class GameWindowTest : public Testing::TestWorld {
 protected:
  GameWindowTest() {
    Open(true);
    recorder = &Create("NoteTaker").AddComponent<NoteTaker>();
    Step();
  }

  // Replaces the window with one that does or does not take the pointer, or feed the game.
  void Open(bool takesPointer, bool feedsGame = true) {
    // Destroys the old window before the new one is built. Assignment alone would construct the
    // successor first, and two windows would share the world for a moment.
    window.reset();
    GameWindow::Options options;
    options.width = 90;
    options.height = 160;
    options.shown = false;
    options.takesPointer = takesPointer;
    options.feedsGame = feedsGame;
    window = std::make_unique<GameWindow>(world, options);
  }

  // Takes window coordinates with y counted from the top, as SDL reports them. SDL_Event is a
  // union, so the member filled in has to match the type: anything but motion is sent as a left
  // button event.
  void PushMouse(Uint32 type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
      event.motion.windowID = window->WindowId();
      event.motion.x = x;
      event.motion.y = y;
    } else {
      event.button.windowID = window->WindowId();
      event.button.button = SDL_BUTTON_LEFT;
      event.button.x = x;
      event.button.y = y;
    }
    SDL_PushEvent(&event);
  }

  void PushWindowEvent(Uint8 what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = window->WindowId();
    event.window.event = what;
    SDL_PushEvent(&event);
  }

  std::unique_ptr<GameWindow> window;
  NoteTaker* recorder = nullptr;
};

TEST_F(GameWindowTest, PointerEventsReachInputInTheFrameThatFollows) {
  EXPECT_EQ(Screen::Width(), 90);
  EXPECT_EQ(Screen::Height(), 160);
  PushMouse(SDL_MOUSEMOTION, 30, 40);
  window->HandleEvents();
  EXPECT_EQ(world.GetInput().PointerPosition(), Vector2(30, 120));  // y from the bottom

  // No motion event is pushed here, yet the pointer must move: a press carries its own position,
  // and 160 - 150 gives y = 10.
  PushMouse(SDL_MOUSEBUTTONDOWN, 45, 150);
  window->HandleEvents();
  EXPECT_TRUE(world.GetInput().PrimaryHeld());
  EXPECT_EQ(world.GetInput().PointerPosition(), Vector2(45, 10));
  // Press and release are each followed by a step, so the behaviour sees them in separate frames.
  Step();
  PushMouse(SDL_MOUSEBUTTONUP, 45, 150);
  window->HandleEvents();
  Step();
  EXPECT_EQ(recorder->notes, (std::vector<std::string>{"pressed", "released"}));
  EXPECT_FALSE(world.GetInput().PrimaryHeld());
}

TEST_F(GameWindowTest, AWindowThatDoesNotTakeThePointerLeavesItToWhoeverPlaysButPassesKeys) {
  Open(false);
  // Neither pushed event maps to this position, so a pointer event that got through would show.
  world.GetInput().SetPointerPosition({5, 6});
  PushMouse(SDL_MOUSEMOTION, 30, 40);
  PushMouse(SDL_MOUSEBUTTONDOWN, 45, 150);
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_ESCAPE;
  SDL_PushEvent(&key);
  window->HandleEvents();
  EXPECT_EQ(world.GetInput().PointerPosition(), Vector2(5, 6));
  EXPECT_FALSE(world.GetInput().PrimaryHeld());
  EXPECT_TRUE(world.GetInput().KeyHeld(KeyCode::Escape));
}

// Two events that can each mean a pause arrive in one batch, and the behaviour must hear of it
// once.
TEST_F(GameWindowTest, LosingFocusPausesOnceAndGainingItResumes) {
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
  window->HandleEvents();
  EXPECT_TRUE(window->Paused());
  EXPECT_EQ(recorder->notes, (std::vector<std::string>{"paused"}));
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  window->HandleEvents();
  EXPECT_FALSE(window->Paused());
  EXPECT_EQ(recorder->notes, (std::vector<std::string>{"paused", "resumed"}));
}

TEST_F(GameWindowTest, ClosingTheWindowAsksTheGameToQuit) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  // Pushing only queues the event; the request appears once the window handles it.
  EXPECT_FALSE(Application::QuitRequested());
  window->HandleEvents();
  EXPECT_TRUE(Application::QuitRequested());
}

TEST_F(GameWindowTest, ARecorderHearsWhatTheWindowFeedsInOrder) {
  std::ostringstream text;
  RecordingHeader header;
  header.width = 90;
  header.height = 160;
  Engine::Recorder listener(text, header);
  world.GetInput().SetListener(&listener);
  // Four events are pushed but five are recorded, because the press is fed as a Move to its
  // position and then a Press.
  PushMouse(SDL_MOUSEBUTTONDOWN, 45, 150);
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  PushWindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED);
  window->HandleEvents();
  // The input holds a plain pointer to a local, so it is cleared before the listener goes away.
  world.GetInput().SetListener(nullptr);
  listener.EndFrame(16667);
  listener.Finish();
  const Recording recording = Recording::Parse(text.str(), "window");
  using Kind = RecordedEvent::Kind;
  std::vector<Kind> kinds;
  for (const RecordedEvent& event : recording.Frames().at(0).events)
    kinds.push_back(event.kind);
  EXPECT_EQ(kinds,
            (std::vector<Kind>{Kind::Move, Kind::Press, Kind::Pause, Kind::Resume, Kind::Resize}));
  EXPECT_EQ(recording.Frames()[0].events[0].at, Vector2(45, 10));
  EXPECT_EQ(recording.Frames()[0].events[4].width, 90);
}

TEST_F(GameWindowTest, AWindowThatOnlyShowsAReplayFeedsTheGameNothingButStillCloses) {
  Open(true, false);
  world.GetInput().SetPointerPosition({5, 6});
  // Differs from the window's 90 x 160, so a size event that got through would change the width
  // from 300 to 90.
  Screen::SetSize(300, 400);
  PushMouse(SDL_MOUSEBUTTONDOWN, 45, 150);
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_ESCAPE;
  SDL_PushEvent(&key);
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  PushWindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  window->HandleEvents();
  EXPECT_EQ(world.GetInput().PointerPosition(), Vector2(5, 6));
  EXPECT_FALSE(world.GetInput().PrimaryHeld());
  EXPECT_FALSE(world.GetInput().KeyHeld(KeyCode::Escape));
  EXPECT_FALSE(window->Paused());
  EXPECT_TRUE(recorder->notes.empty());
  EXPECT_EQ(Screen::Width(), 300);
  EXPECT_TRUE(Application::QuitRequested());
}

}  // namespace
}  // namespace Engine
