/*
 * Feeds presses, releases and pointer positions into a world's input state, steps frames, and
 * checks what behaviours see. The probe samples the static Input queries in its Update, so each
 * string it stores is one frame's view. The button and the space key get the same feeds and must
 * give the same result. Feeding has to come before the step that should see it.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "tests/support/TestWorld.h"

namespace {

using Engine::Input;
using Engine::KeyCode;

// Each set flag adds a word with a leading space, and substr(1) drops the first space: pressed and
// released give "pressed released". With no flag set the text is empty and substr(1) would throw,
// hence "-".
std::string Describe(bool held, bool pressed, bool released) {
  const std::string text = std::string(held ? " held" : "") + (pressed ? " pressed" : "") +
                           (released ? " released" : "");
  return text.empty() ? "-" : text.substr(1);
}

// Notes in each Update what that frame sees of the primary button and of the space key.
class InputProbe : public Engine::Behaviour {
 public:
  using Super = Engine::Behaviour;
  std::vector<std::string> primary, space;
  bool otherKeySeen = false;

 protected:
  void Update() override {
    primary.push_back(Describe(Input::GetPrimaryButton(), Input::GetPrimaryButtonDown(),
                               Input::GetPrimaryButtonUp()));
    space.push_back(Describe(Input::GetKey(KeyCode::Space), Input::GetKeyDown(KeyCode::Space),
                             Input::GetKeyUp(KeyCode::Space)));
    // Sticky across frames: one sighting of A, which is never fed, shows that keys leak into each
    // other.
    otherKeySeen |= Input::GetKey(KeyCode::A) || Input::GetKeyDown(KeyCode::A);
  }
};

struct InputCase {
  const char* description;
  std::vector<std::string> feeds;  // before each frame: 'P' press, 'R' release, in order
  // One entry per feed, since one frame follows each feed.
  std::vector<std::string> seen;
};

class InputTest : public Testing::TestWorld {};

TEST_F(InputTest, ThisFrameFlagsLastOneFrameWhileHeldLastsUntilRelease) {
  const std::vector<InputCase> cases = {
      {"a press is seen as pressed once, then as held",
       {"P", "", ""},
       {"held pressed", "held", "held"}},
      {"a release is seen as released once, then as nothing",
       {"P", "R", ""},
       {"held pressed", "released", "-"}},
      {"pressed and released before one frame: both flags, not held",
       {"PR", ""},
       {"pressed released", "-"}},
      {"pressing again while held is no new press",
       {"P", "P", "R", "R"},
       {"held pressed", "held", "released", "-"}},
  };
  for (const InputCase& c : cases) {
    SCOPED_TRACE(c.description);
    // A new world per case, so neither a held button nor the probe's notes carry over.
    Engine::World fresh;
    InputProbe& probe = fresh.CreateSceneObject("probe").AddComponent<InputProbe>();
    Engine::InputState& input = fresh.GetInput();
    for (const std::string& feed : c.feeds) {
      // An empty feed does nothing here, but its frame still runs. That is how a flag is shown to
      // be gone one frame later.
      for (char action : feed) {
        if (action == 'P') {
          input.PressPrimary();
          input.PressKey(KeyCode::Space);
        } else {
          input.ReleasePrimary();
          input.ReleaseKey(KeyCode::Space);
        }
      }
      fresh.Step(kFrame);
    }
    EXPECT_EQ(probe.primary, c.seen);
    EXPECT_EQ(probe.space, c.seen);
    EXPECT_FALSE(probe.otherKeySeen);
  }
}

TEST_F(InputTest, PointerPositionIsWhatWasFedLast) {
  world.GetInput().SetPointerPosition({120, 40});
  Step();
  EXPECT_EQ(Input::PointerPosition(), Engine::Vector2(120, 40));
}

TEST(KeyCodeTest, EveryKeyIsFoundByItsOwnName) {
  // Relies on the key values running from 0 without gaps up to Count, which is the end mark and no
  // key.
  for (int i = 0; i < static_cast<int>(KeyCode::Count); ++i) {
    const auto key = static_cast<KeyCode>(i);
    EXPECT_EQ(Engine::KeyCodeFromName(Engine::ToString(key)), key) << Engine::ToString(key);
  }
  EXPECT_EQ(Engine::KeyCodeFromName("Space"), KeyCode::Space);
  EXPECT_EQ(Engine::KeyCodeFromName("Alpha1"), KeyCode::Alpha1);
  EXPECT_EQ(Engine::KeyCodeFromName("space"), std::nullopt);  // names are exact
}

}  // namespace
