/*
 * Tests how GameModeController registers the modes in its content list and switches between them
 * by class. The modes are RecordingMode types from the fixture, which write each step to a shared
 * static trace, so most tests compare that trace with the exact order of calls. Registration runs
 * while Build loads the content; BuildAB clears the trace afterwards, and tests that use Build
 * directly see the registration steps too.
 */
#include "base/components/GameModeController.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tests/base/components/GameModeFixture.h"
#include "tests/support/CaseName.h"

namespace Tavik::Base::ModeTests {
namespace {

using Engine::LogLevel;
using Steps = std::vector<std::string>;

class GameModeControllerTest : public GameModeFixture {
 protected:
  // A mode counts as on when both its component and its scene object are; the controller switches
  // the two together.
  static bool IsOn(const GameMode& mode) {
    return mode.Enabled() && mode.GetSceneObject().ActiveSelf();
  }
};

TEST_F(GameModeControllerTest, WakingRegistersEveryModeInOrderAndSwitchesItOff) {
  Build(R"({"name": "A", "components": [{"type": "ModeA"}]},
           {"name": "B", "components": [{"type": "ModeB"}]})",
        R"([{"object": "Ctl/B"}, {"object": "Ctl/A"}])");

  // The list names B before A, against the order of the children, so the trace shows that the list
  // decides. Each mode is initialised and then exited before the next one starts.
  EXPECT_EQ(Trace(), (Steps{"B.Init", "B.Exit", "A.Init", "A.Exit"}));
  for (const char* name : {"A", "B"}) {
    const RecordingMode& mode = Mode<RecordingMode>(name);
    EXPECT_FALSE(mode.Enabled()) << name;
    EXPECT_FALSE(mode.GetSceneObject().ActiveSelf()) << name;
    EXPECT_EQ(mode.Controller(), controller_) << name;
  }
  GameMode* current = nullptr;
  EXPECT_FALSE(controller_->TryGetCurrentGameMode(current));
  EXPECT_EQ(current, nullptr);
  EXPECT_EQ(&controller_->GetGameMode<ModeA>(), &Mode<ModeA>("A"));
  EXPECT_TRUE(logs.Entries().empty());
}

TEST_F(GameModeControllerTest, SwitchEntersTheNewModeBeforeLeavingTheOld) {
  GameModeController& controller = BuildAB();
  controller.GoTo<ModeA>();
  // There was no current mode, so nothing is exited on the first switch.
  EXPECT_EQ(Trace(), Steps{"A.Enter"});
  EXPECT_TRUE(IsOn(Mode<ModeA>("A")));

  Trace().clear();
  controller.GoTo<ModeB>();
  // For a moment both modes are entered: shared state that B sets up in OnEnter can still be
  // undone by A's OnExit, which runs after it.
  EXPECT_EQ(Trace(), (Steps{"B.Enter", "A.Exit"}));
  EXPECT_TRUE(IsOn(Mode<ModeB>("B")));
  EXPECT_FALSE(IsOn(Mode<ModeA>("A")));
  ModeB* current = nullptr;
  EXPECT_TRUE(controller.TryGetCurrentGameMode(current));
  EXPECT_EQ(current, &Mode<ModeB>("B"));
}

TEST_F(GameModeControllerTest, GoingToTheCurrentModeOnlyResetsIt) {
  GameModeController& controller = BuildAB();
  controller.GoTo<ModeA>();
  controller.GoTo<ModeA>();

  // The second call neither exits nor enters the mode again, so listeners tied to leaving it stay
  // attached.
  EXPECT_EQ(Trace(), (Steps{"A.Enter", "A.Reset"}));
  EXPECT_TRUE(IsOn(Mode<ModeA>("A")));
}

TEST_F(GameModeControllerTest, GoingToAnUnregisteredClassChangesNothing) {
  GameModeController& controller = BuildAB();
  controller.GoTo<ModeA>();
  Trace().clear();
  controller.GoTo<ModeC>();
  controller.GoTo<RecordingMode>();  // a base of registered modes, not their exact class

  EXPECT_TRUE(Trace().empty());
  ModeA* current = nullptr;
  EXPECT_TRUE(controller.TryGetCurrentGameMode(current));
  EXPECT_TRUE(logs.Entries().empty());
}

TEST_F(GameModeControllerTest, CurrentModeMatchesItsBasesButLookupsWantTheExactClass) {
  GameModeController& controller = BuildAB();
  controller.GoTo<ModeA>();

  GameMode* asGameMode = nullptr;
  EXPECT_TRUE(controller.TryGetCurrentGameMode(asGameMode));
  EXPECT_EQ(asGameMode, &Mode<ModeA>("A"));
  // The pointer starts out non-null so that the check below proves a failed query clears it.
  ModeB* asModeB = &Mode<ModeB>("B");
  EXPECT_FALSE(controller.TryGetCurrentGameMode(asModeB));
  EXPECT_EQ(asModeB, nullptr);

  // ModeA derives from GameMode and matched it as the current mode above, yet the lookup throws,
  // because registered modes are keyed by their exact class.
  EXPECT_THROW(controller.GetGameMode<GameMode>(), std::out_of_range);
  EXPECT_THROW(controller.GetGameMode<ModeC>(), std::out_of_range);
}

// A bad entry stops the registration there: the entries before it are registered, it and
// the ones after are left as they were, and the fault is logged with the entry's index.
struct BadListCase {
  // Labels the case in failure output through PrintTo; list is the JSON for gameModeList, and
  // logged is the full error text expected.
  const char* name;
  const char* list;
  const char* logged;
};

void PrintTo(const BadListCase& c, std::ostream* out) {
  *out << c.name;
}

class GameModeControllerBadListTest : public GameModeControllerTest,
                                      public ::testing::WithParamInterface<BadListCase> {};

TEST_P(GameModeControllerBadListTest, StopsAtTheBadEntry) {
  GameModeController& controller = Build(R"({"name": "A", "components": [{"type": "ModeA"}]},
               {"name": "A2", "components": [{"type": "ModeA"}]},
               {"name": "B", "components": [{"type": "ModeB"}]})",
                                         GetParam().list);

  // Only entry 0 went through. Entry 1 is the bad one in both cases, and the index in the message
  // counts from zero.
  EXPECT_EQ(Trace(), (Steps{"A.Init", "A.Exit"}));
  // B comes after the bad entry, so it was never switched off and is still on as content made it,
  // with no controller set.
  EXPECT_TRUE(IsOn(Mode<ModeB>("B")));
  EXPECT_EQ(Mode<ModeB>("B").Controller(), nullptr);
  EXPECT_THROW(controller.GetGameMode<ModeB>(), std::out_of_range);
  // With the second ModeA refused, the class still leads to the first one rather than to A2.
  EXPECT_EQ(&controller.GetGameMode<ModeA>(), &Mode<ModeA>("A"));
  EXPECT_EQ(logs.Messages(LogLevel::Error), std::vector<std::string>{GetParam().logged});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GameModeControllerBadListTest,
    ::testing::Values(
        BadListCase{"SecondModeOfAClass",
                    R"([{"object": "Ctl/A"}, {"object": "Ctl/A2"}, {"object": "Ctl/B"}])",
                    "GameModeController: gameModeList entry 1 (\"A2\") is a second mode of class "
                    "ModeA; it and the entries after it are not registered"},
        BadListCase{"EmptyEntry", R"([{"object": "Ctl/A"}, null, {"object": "Ctl/B"}])",
                    "GameModeController: gameModeList entry 1 is empty; it and the entries after "
                    "it are not registered"}),
    Testing::CaseName());

}  // namespace
}  // namespace Tavik::Base::ModeTests
