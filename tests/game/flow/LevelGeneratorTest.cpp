/*
 * Checks how a level number is turned into a level template, how unusable level lists are
 * reported, and how a camera's field of view is fitted to the screen. The fixture makes three
 * small templates, and each generator is then read from JSON that refers to them by name, so the
 * templates must exist first.
 */
#include "game/flow/LevelGenerator.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "game/GameTypes.h"
#include "game/flow/Level.h"
#include "game/flow/LevelMode.h"
#include "tests/support/TestWorld.h"

namespace {

// Three level templates, A, B and C, in a list in that order.
class LevelGeneratorTest : public Testing::TestWorld {
 protected:
  // The types are registered before the templates are read, since the JSON names the type "Level".
  LevelGeneratorTest() {
    RegisterGameTypes();
    for (const char* name : {"A", "B", "C"})
      TemplateFromJson(std::string(R"({"name": ")") + name +
                       R"(", "components": [{"type": "Level"}]})");
  }
  // Takes the inside of the JSON list. Content problems come out as an exception, which the test
  // of bad lists relies on.
  LevelGenerator& Generator(const std::string& levels) {
    return dynamic_cast<LevelGenerator&>(AssetFromJson(
        R"({"type": "LevelGenerator", "name": "Levels", "levels": [)" + levels + "]}"));
  }
};

TEST_F(LevelGeneratorTest, ALevelNumberPicksItsTemplateAndTheListRepeats) {
  const LevelGenerator& generator =
      Generator(R"({"template": "A"}, {"template": "B"}, {"template": "C"})");
  struct Case {
    int32_t level;
    const char* fab;
  };
  // Numbers count from 1 and wrap after three, so 4 gives A again. Below 1 they are held at the
  // first template: plain wrapping would give C for both 0 and -3.
  for (const Case& c : {Case{1, "A"}, Case{2, "B"}, Case{3, "C"}, Case{4, "A"}, Case{5, "B"},
                        Case{0, "A"}, Case{-3, "A"}}) {
    EXPECT_EQ(generator.GetLevelFab(c.level).GetSceneObject().Name(), c.fab) << "level " << c.level;
  }
}

// Content that leaves the game no level to play stops before the first frame.
TEST_F(LevelGeneratorTest, AListOfNoLevelOrAnEntryOfNoneIsAContentProblem) {
  struct Case {
    const char* levels;
    const char* problem;
  };
  for (const Case& c :
       {Case{"", "test.json: /levels: the list names no level to play"},
        Case{R"({"template": "A"}, null)", "test.json: /levels/1: it names no level"}}) {
    SCOPED_TRACE(c.levels);
    try {
      Generator(c.levels);
      // Reached only if the bad list was read without an exception.
      ADD_FAILURE() << "accepted";
    } catch (const std::runtime_error& error) {
      EXPECT_EQ(std::string(error.what()), std::string("content problems:\n  ") + c.problem);
    }
  }
  // One made in code rather than content still names itself when it has nothing to give.
  auto owned = std::make_unique<LevelGenerator>();
  owned->SetName("Unlisted");
  // Taken before the pointer is moved away; the object itself stays where it is, now owned by the
  // world.
  const LevelGenerator& unlisted = *owned;
  world.AddAsset(std::move(owned));
  try {
    unlisted.GetLevelFab(1);
    ADD_FAILURE() << "no error";
  } catch (const std::out_of_range& error) {
    EXPECT_EQ(std::string(error.what()), R"(LevelGenerator "Unlisted": no level templates)");
  }
}

TEST(LevelModeFov, TheHorizontalViewAtAspectPointEightIsKept) {
  struct Case {
    float fov, aspect, expected;
  };
  // The tangent of half the angle is scaled by 0.8 / aspect. For 60 degrees at 1.6 that is 0.577 *
  // 0.5 = 0.289, or 32.2 degrees, and at 0.8 nothing changes.
  for (const Case& c : {Case{60, 9.0f / 16.0f, 78.8f}, Case{60, 0.8f, 60}, Case{40, 0.8f, 40},
                        Case{60, 1.6f, 32.2f}}) {
    EXPECT_NEAR(LevelMode::AdaptedFieldOfView(c.fov, c.aspect), c.expected, 0.1f)
        << c.fov << " at " << c.aspect;
  }
}

}  // namespace
