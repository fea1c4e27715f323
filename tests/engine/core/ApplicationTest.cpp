/*
 * Exercises the static calls of Application and Screen, whose values belong to the current world
 * and not to the process. Building an Engine::World makes it the current one while it lives, so a
 * test constructs another to see the defaults and lets it go to see the earlier values again.
 * Notifications are checked through the log that the recording behaviours share.
 */
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Screen.h"
#include "tests/engine/core/RecordingBehaviour.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TestWorld.h"

namespace {

using Engine::Application;
using Testing::RecordingBehaviour;
using Testing::ScopedEnv;

class ApplicationTest : public Testing::RecordingWorld {};

TEST_F(ApplicationTest, SettingsStartAtTheirDefaultsAndKeepWhatIsSetInTheirOwnWorld) {
  EXPECT_EQ(Application::TargetFrameRate(), -1);
  EXPECT_FALSE(Application::IsEditor());
  EXPECT_FALSE(Application::QuitRequested());

  Application::SetTargetFrameRate(30);
  Application::SetIsEditor(true);
  // Quit returns and leaves a request that can be read, so the checks below it still run.
  Application::Quit();
  EXPECT_EQ(Application::TargetFrameRate(), 30);
  EXPECT_TRUE(Application::IsEditor());
  EXPECT_TRUE(Application::QuitRequested());
  {
    Engine::World second;  // current while it lives
    EXPECT_EQ(Application::TargetFrameRate(), -1);
    EXPECT_FALSE(Application::IsEditor());
    EXPECT_FALSE(Application::QuitRequested());
  }
  // The first world is current again once the second is destroyed, with its own setting untouched.
  EXPECT_EQ(Application::TargetFrameRate(), 30);
}

struct DataPathCase {
  const char* description;
  const char* xdgDataHome;   // nullptr: unset
  const char* overridePath;  // nullptr: none
  std::string expected;
};

TEST_F(ApplicationTest, PersistentDataPathComesFromTheXdgDataHomeUnlessOverridden) {
  // Fixed for the whole test, because the two cases without a usable XDG_DATA_HOME build their
  // path from it.
  const ScopedEnv home("HOME", "/home/ann");
  const std::vector<DataPathCase> cases = {
      {"from XDG_DATA_HOME", "/data/xdg", nullptr, "/data/xdg/potion-shop"},
      {"XDG_DATA_HOME unset: the home's data folder", nullptr, nullptr,
       "/home/ann/.local/share/potion-shop"},
      {"XDG_DATA_HOME empty counts as unset", "", nullptr, "/home/ann/.local/share/potion-shop"},
      {"an override wins", "/data/xdg", "/saves", "/saves"},
  };
  for (const DataPathCase& c : cases) {
    SCOPED_TRACE(c.description);
    const ScopedEnv xdg("XDG_DATA_HOME", c.xdgDataHome);
    // A world for each case keeps the override of one from reaching the next. It is built after
    // the variable is set, so it cannot see the value of an earlier case.
    Engine::World fresh;
    if (c.overridePath) Application::SetPersistentDataPath(c.overridePath);
    EXPECT_EQ(Application::PersistentDataPath(), c.expected);
  }
}

TEST_F(ApplicationTest, PauseAndQuitNotificationsReachOnlyLiveBehavioursInTheirOrder) {
  // Created as b and then a, so the expected log shows creation order and not order by name.
  Create("b").AddComponent<RecordingBehaviour>();
  Create("disabled").AddComponent<RecordingBehaviour>().SetEnabled(false);
  Engine::SceneObject& inactive = Create("inactive");
  inactive.AddComponent<RecordingBehaviour>();
  inactive.SetActive(false);
  // Destroys the component only; its object stays in the world without it.
  Engine::Object::DestroyNow(Create("destroyed").AddComponent<RecordingBehaviour>());
  Create("a").AddComponent<RecordingBehaviour>();
  // Drops whatever the setup logged, so that only the three notifications are compared.
  recording.log.clear();

  Application::NotifyPaused(true);
  Application::NotifyPaused(false);
  Application::NotifyQuitting();

  EXPECT_EQ(recording.log, (std::vector<std::string>{"b:Paused", "a:Paused", "b:Resumed",
                                                     "a:Resumed", "b:Quitting", "a:Quitting"}));
}

TEST(ScreenTest, SizeIsWhatWasSetInItsWorldAndSizesBelowOneAreRefused) {
  Engine::World world;
  EXPECT_EQ(Engine::Screen::Width(), 540);
  EXPECT_EQ(Engine::Screen::Height(), 960);
  Engine::Screen::SetSize(1080, 1920);
  EXPECT_EQ(Engine::Screen::Width(), 1080);
  EXPECT_EQ(Engine::Screen::Height(), 1920);
  EXPECT_THROW(Engine::Screen::SetSize(0, 100), std::invalid_argument);
  EXPECT_THROW(Engine::Screen::SetSize(100, -1), std::invalid_argument);
  // Each refused call had one valid side of 100, which would show here if it had been stored
  // before the throw.
  EXPECT_EQ(Engine::Screen::Width(), 1080);
  EXPECT_EQ(Engine::Screen::Height(), 1920);
  Engine::World other;
  EXPECT_EQ(Engine::Screen::Width(), 540) << "a second world has a screen of its own";
}

TEST(ScreenTest, SafeAreaIsTheWholeScreenUntilSetIsCutToTheScreenAndGoesWithANewSize) {
  using Engine::Rect;
  Engine::World world;
  EXPECT_EQ(Engine::Screen::SafeArea(), (Rect{0, 0, 540, 960}));
  Engine::Screen::SetSafeArea(Rect{0, 34, 540, 882});
  EXPECT_EQ(Engine::Screen::SafeArea(), (Rect{0, 34, 540, 882}));
  // The sides run from -20 to 580 and from 900 to 1000; cut to 540 by 960 they leave a width of
  // 540 and a height of 60.
  Engine::Screen::SetSafeArea(Rect{-20, 900, 600, 100});
  EXPECT_EQ(Engine::Screen::SafeArea(), (Rect{0, 900, 540, 60})) << "cut to the screen";
  // Both edges on each axis lie past the screen and are pulled to its far corner, which leaves a
  // size of zero and not a negative one.
  Engine::Screen::SetSafeArea(Rect{600, 1000, 10, 10});
  EXPECT_EQ(Engine::Screen::SafeArea(), (Rect{540, 960, 0, 0})) << "all of it off the screen";
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  // NaN compares false with every number, so a test for negative sizes alone would let it pass.
  for (const Rect& bad : {Rect{nan, 0, 10, 10}, Rect{0, 0, inf, 10}, Rect{0, 0, -1, 10},
                          Rect{0, 0, 10, nan}, Rect{-inf, 0, 10, 10}}) {
    EXPECT_THROW(Engine::Screen::SetSafeArea(bad), std::invalid_argument);
  }
  EXPECT_EQ(Engine::Screen::SafeArea(), (Rect{540, 960, 0, 0})) << "a refused rect changes nothing";
  // A new size discards the area set before, even the empty one, and the whole new screen counts
  // as safe.
  Engine::Screen::SetSize(1080, 1920);
  EXPECT_EQ(Engine::Screen::SafeArea(), (Rect{0, 0, 1080, 1920}));
}

}  // namespace
