/*
 * Plays whole levels of the test shop in simulated frames, mostly through pointer input, and
 * checks what a player would see, hear and wait for. A test opens a level by number, serves
 * customers or drops herbs with the helpers of ShopWorld, and steps until a phase or condition
 * comes or a time limit runs out. What happened on the way is then compared with the expected
 * phases, cameras, screens or times. Steps depend on each other: the order is taken before a flask
 * is picked, and the flask is picked before herbs count.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "base/events/CentralBus.h"
#include "engine/animation/AnimationController.h"
#include "engine/audio/AudioService.h"
#include "engine/content/Instantiate.h"
#include "engine/core/Application.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextField.h"
#include "game/core/Events.h"
#include "game/core/GameState.h"
#include "game/brewing/Flask.h"
#include "game/brewing/Ingredient.h"
#include "game/label/LabelContent.h"
#include "game/label/WorldLabel.h"
#include "game/ui/IngamePanel.h"
#include "tests/game/flow/ShopWorld.h"
#include "tests/support/MathExpectations.h"

namespace {

using Phases = std::vector<GameState>;
using Strings = std::vector<std::string>;
using Bus = Tavik::Events::CentralBus;

// The phases of one customer from its entrance to the mix press.
const Phases kCustomer = {GameState::CustomerEnter, GameState::TakeOrder,
                          GameState::PickFlask,     GameState::FillFlask,
                          GameState::MixPotion,     GameState::AllIngredientsAdded};

// Joins runs of phases in the order given, so a whole day can be written as its customers. Start,
// one customer and the end make 1 + 6 + 1 = 8 phases.
Phases Concat(std::initializer_list<Phases> parts) {
  Phases all;
  for (const Phases& part : parts)
    all.insert(all.end(), part.begin(), part.end());
  return all;
}

// Adds to the shop world the readings these tests share: the label and its counter, animation
// states by path, and the times at which conditions first hold.
class LevelFlowTest : public Testing::ShopWorld {
 protected:
  // The part must carry a WorldLabel, since the pointer is dereferenced without a check.
  WorldLabel& Label() const { return *Part("Label").GetComponent<WorldLabel>(); }
  std::string Counter() const {
    return Part("Label/Counter").GetComponent<Engine::TextField>()->Text();
  }
  // Drops the herb below the shop, where it is switched off in the next frame.
  void FallOut(const std::string& herb) const {
    // One unit under the limit, so the herb is past it whether or not the limit itself counts as
    // fallen.
    Part(herb).GetTransform().SetPosition({0, Ingredient::kFallOutHeight - 1, 0});
  }
  std::string StateOf(const std::string& path) const {
    return Part(path).GetComponent<Engine::AnimationController>()->CurrentStateName();
  }

  // Steps until each of the conditions has held once, and gives the game time, counted from
  // `start`, when each first held; -1 for those that never did.
  std::vector<double> TimesOf(double start, const std::vector<std::function<bool()>>& conditions,
                              double maxSeconds) {
    // A time of -1 marks a condition not seen yet. That works as long as `start` is not later than
    // the current time, because a real entry is then 0 or more.
    std::vector<double> times(conditions.size(), -1);
    // Goes through all the conditions in each call instead of stopping at the first open one,
    // since several may come true in the same frame and each needs its own time.
    const auto allSeen = [&] {
      bool all = true;
      for (size_t i = 0; i < conditions.size(); ++i) {
        // Once a time is set, the condition is not asked again. It may stop holding later, as an
        // animation state does, without losing its entry.
        if (times[i] < 0 && conditions[i]()) times[i] = Engine::Time::Now() - start;
        all = all && times[i] >= 0;
      }
      return all;
    };
    // The result is dropped on purpose of the -1 entries: after a timeout they tell the caller
    // which conditions never held.
    StepUntil(allSeen, maxSeconds, kStep);
    return times;
  }
};

TEST_F(LevelFlowTest, OneCustomerIsServedFromStartToGameOverThroughThePointerAlone) {
  Open(2);
  Serve("Flask1", "Herb0", "Herb1");
  ASSERT_TRUE(StepUntilPhase(GameState::GameOver, 15));
  // The whole list is compared, so a phase that is skipped, repeated or out of order fails, not
  // just a wrong last one.
  EXPECT_EQ(PhasesSeen(), Concat({{GameState::Start}, kCustomer, {GameState::GameOver}}));
  EXPECT_EQ(watcher->Cameras(),
            (Strings{"CustomerCam", "PickFlaskCam", "MixPotionCam", "CustomerCam", "DrinkCam"}));
  // Each entry names what is on screen together, joined by a plus sign. The order overlay stays
  // through picking and mixing and is gone before the end.
  EXPECT_EQ(watcher->Screens(),
            (Strings{"IngamePanel", "IngamePanel+OrderOverlay",
                     "IngamePanel+CustomerOverlay+OrderOverlay", "PickFlaskOverlay+OrderOverlay",
                     "MixPotionOverlay+OrderOverlay", "MixPotionOverlay", "GameOverPanel"}));
  EXPECT_EQ(CurrentLevel().CurrentInput()->GetComponent<MixingInput>() != nullptr, true)
      << "the last mixing input stays until the level goes";
}

TEST_F(LevelFlowTest,
       TheOrderIsTakeableAfterOnePointTwoSecondsOfUnscaledTimeAndThePhasesKeepTheirFrames) {
  // At half speed 1.2 s of unscaled time are 0.6 s of game time, so a wait measured on the wrong
  // clock misses the check below.
  Engine::Time::SetTimeScale(0.5f);
  Open(2);
  ASSERT_TRUE(
      StepUntil([&] { return Tavik::Base::UiManager::Instance()->IsOverlayActive<OrderOverlay>(); },
                5, kStep));
  // The wait for the order is measured from the frame in which its overlay is first seen active.
  const double arrived = Engine::Time::UnscaledNow();
  ASSERT_TRUE(StepUntilPhase(GameState::TakeOrder));
  // Half a step of tolerance leaves room for rounding to a frame, but not for being a whole frame
  // early or late.
  EXPECT_NEAR(Last(GameState::TakeOrder).unscaledTime - arrived, 1.2, kStep / 2);
  Engine::Time::SetTimeScale(1);

  TakeOrder();
  PickFlask("Flask0");
  // Filling the flask is a phase of its own but takes no frame: mixing begins in the frame that
  // filling does.
  EXPECT_EQ(Last(GameState::FillFlask).frame, Last(GameState::MixPotion).frame);
  EXPECT_LT(Last(GameState::FillFlask).frame, Last(GameState::MixPotion).frame + 1);
  DropIn("Herb0");
  DropIn("Herb1");
  // The second herb is in, but the label still grows towards it: the mix waits for it.
  const int64_t lastAdded = Engine::Time::FrameCount();
  EXPECT_EQ(Phase().Value(), GameState::MixPotion);
  EXPECT_TRUE(Label().IsFilling());
  ASSERT_TRUE(StepUntilPhase(GameState::AllIngredientsAdded));
  // Strictly later than the frame read after the second drop, which shows that the phase waited
  // for the label and did not come with the herb.
  EXPECT_GT(Last(GameState::AllIngredientsAdded).frame, lastAdded);
  EXPECT_FALSE(Label().IsFilling());
  EXPECT_TRUE(Button<MixPotionOverlay>("Mix").ActiveSelf());
}

TEST_F(LevelFlowTest, ThePickSequenceSettlesTheFlaskShowsTheLabelHidesTheFlasksOwnAndSetsTheCount) {
  Open(2);
  TakeOrder();
  const Engine::Vector2 flask = PixelsAt(Part("Flask1").GetTransform().Position());
  Press(flask);
  // Read between press and release, so the times below count from the press.
  const double picked = Engine::Time::Now();
  Release(flask);
  const std::vector<double> times =
      TimesOf(picked,
              {[&] {
                 // The flask is a child of the hat by now; an exact zero means that it has
                 // finished moving to the hat's origin.
                 return Part("Holder/Hat/Flask1").GetTransform().LocalPosition() ==
                        Engine::Vector3{0, 0, 0};
               },
               [&] { return Part("Label").ActiveSelf(); },
               [&] { return !Part("Holder/Hat/Flask1/Label").ActiveSelf(); },
               [&] { return Part("Label/Counter").ActiveSelf() && Counter() == "0/2"; }},
              3);
  // Seconds after the press, in the order of the conditions above: flask settled, label shown, the
  // flask's own label hidden, counter at "0/2".
  const std::vector<double> expected = {0.3, 0.5, 0.7, 1.52};
  // Each in the first frame that reaches its time.
  for (size_t i = 0; i < expected.size(); ++i) {
    // The two bounds leave a window one step wide, with 1e-6 for rounding. A step that never came
    // has the time -1 and fails here.
    EXPECT_GE(times[i], expected[i] - 1e-6) << "step " << i;
    EXPECT_LT(times[i], expected[i] + kStep) << "step " << i;
  }
}

TEST_F(LevelFlowTest, FillAndPresentRunsEveryStepAtItsTime) {
  Open(2);
  TakeOrder();
  PickFlask("Flask1");
  DropIn("Herb0");
  DropIn("Herb1");
  ASSERT_TRUE(StepUntilPhase(GameState::AllIngredientsAdded));
  // The button's place is worked out before the press, while its overlay is still up.
  const Engine::Vector2 mix = PixelsOf(Button<MixPotionOverlay>("Mix"));
  Press(mix);
  Release(mix);  // the mix press counts on release
  // Time zero for the table below, read after the release because that is what starts the
  // sequence.
  const double pressed = Engine::Time::Now();
  const Engine::Transform& hand = Part("Knight1/Body/Hand").GetTransform();
  // Makes a condition for the table. The state name is captured by value because the parameter is
  // gone when the condition runs; the literal it points to lives on.
  const auto holder = [&](const char* state) {
    return [&, state] { return StateOf("Holder") == state; };
  };
  const auto knight = [&](const char* state) {
    return [&, state] { return StateOf("Knight1/Body") == state; };
  };
  // The name is copied into the condition, since the reference may be bound to a temporary string
  // that ends with the call.
  const auto camera = [&](const std::string& name) {
    return [&, name] { return watcher->Cameras().back() == name; };
  };
  // One row of the timetable: a name for the failure message, the condition to watch and the
  // moment it must first hold.
  struct Step {
    const char* what;
    std::function<bool()> seen;
    double at;  // seconds after the press
  };
  // Rows with the same time must come in the same frame, as the four at 2.8 do. The last two are
  // written as offsets from 6.5, so the reaction is due at 6.7 and the end at 8.5.
  const std::vector<Step> steps = {
      {"filling in the cauldron", holder("AtFill"), 0},
      {"presented", holder("AtFilled"), 1.2},
      {"the label folds on", [&] { return StateOf("Label") == "OnFlask"; }, 2.0},
      {"the label goes", [&] { return !Part("Label").ActiveSelf(); }, 2.8},
      {"the label put back", holder("AtLabeled"), 2.8},
      {"the customer catches", knight("Catching"), 2.8},
      {"back to the customer", camera("CustomerCam"), 2.8},
      {"the holder rests", holder("AtIdle"), 3.6},
      // The hand-over ends at 4.7; the routine waiting for it goes on in that frame.
      {"the flask in the hand", [&] { return hand.Find("Flask1") != nullptr; }, 3.6},
      {"to the drink", camera("DrinkCam"), 4.7},
      {"the customer drinks", knight("Drinking"), 4.7},
      {"the reaction", knight("Reacting"), 6.5 + 0.2},
      {"game over", [&] { return Phase().Value() == GameState::GameOver; }, 6.5 + 2.0},
  };
  // Taken out in the order of the table, so that index i means the same step in both lists.
  std::vector<std::function<bool()>> conditions;
  for (const Step& step : steps)
    conditions.push_back(step.seen);
  // Ten seconds leave 1.5 s after the last step at 8.5, so a late step is reported with its time
  // rather than as never seen.
  const std::vector<double> times = TimesOf(pressed, conditions, 10);
  for (size_t i = 0; i < steps.size(); ++i) {
    EXPECT_GE(times[i], steps[i].at - 1e-6) << steps[i].what;
    EXPECT_LT(times[i], steps[i].at + kStep) << steps[i].what;
  }
  // An exact zero: the flask sits at the hand's own origin, not merely somewhere under it.
  EXPECT_EQ(Part("Knight1/Body/Hand/Flask1").GetTransform().LocalPosition(),
            (Engine::Vector3{0, 0, 0}));
}

TEST_F(LevelFlowTest, ThreeCustomersComeInTheirOrderEachWithAFreshPotionAndEachStepOnce) {
  Open(1);
  // Copied before the first customer arrives, as the place where each of the three must stand to
  // order.
  const Engine::Vector3 counter = Part("Counter").GetTransform().Position();
  // Each round uses its own flask and pair of herbs: i = 0 takes Flask0 with Herb0 and Herb1, i =
  // 2 takes Flask2 with Herb4 and Herb5.
  for (int i = 0; i < 3; ++i) {
    const std::string knight = "Knight" + std::to_string(i + 1);
    ASSERT_TRUE(StepUntilPhase(GameState::TakeOrder)) << knight;
    // Knights already served stay active and later ones are still off. With Knight2 at the
    // counter, 1 and 2 are active and 3 is not.
    for (int other = 1; other <= 3; ++other) {
      EXPECT_EQ(Part("Knight" + std::to_string(other)).ActiveSelf(), other <= i + 1)
          << knight << " at the counter";
    }
    Testing::ExpectNear(Part(knight).GetTransform().Position(), counter);
    // Checked before serving, so whatever the previous customer's potion held must have been
    // cleared by the time the order can be taken.
    EXPECT_TRUE(CurrentLevel().Potion().Effects().empty()) << knight;
    EXPECT_TRUE(CurrentLevel().IngredientsAdded().empty()) << knight;
    Serve("Flask" + std::to_string(i), "Herb" + std::to_string(2 * i),
          "Herb" + std::to_string(2 * i + 1));
    // Waits for the phase to move on from the mix press. After the first two customers that leads
    // to the next one, after the third to the end of the day.
    ASSERT_TRUE(
        StepUntil([&] { return Phase().Value() != GameState::AllIngredientsAdded; }, 15, kStep));
  }
  EXPECT_EQ(PhasesSeen(),
            Concat({{GameState::Start}, kCustomer, kCustomer, kCustomer, {GameState::GameOver}}));

  // Nothing of the level hears the step events any more.
  Engine::SceneObject* input = CurrentLevel().CurrentInput();
  // The step events are raised by hand after the day has ended. A listener still subscribed would
  // change the phases, the input or the last knight's animation, which the checks below compare.
  Bus::Raise(Tavik::Events::PickFlaskStarted{});
  Tavik::Events::FlaskPicked picked;
  picked.flask = Part("Knight1/Body/Hand/Flask0").GetComponent<Flask>();
  Bus::Raise(picked);
  Bus::Raise(Tavik::Events::MixingStarted{});
  Bus::Raise(Tavik::Events::FillStarted{});
  // A hundred frames give a routine that was started by mistake time to show itself.
  Step(100, kStep);
  // Still 3 * 6 + 2 = 20 phases, the same as before the events.
  EXPECT_EQ(PhasesSeen().size(), 3 * kCustomer.size() + 2);
  EXPECT_EQ(CurrentLevel().CurrentInput(), input);
  EXPECT_EQ(StateOf("Knight3/Body"), "Reacting");
}

TEST_F(LevelFlowTest, RetryBuildsTheSameLevelAfreshOncePerTap) {
  Open(2);
  // The second round retries a level that was itself built by a retry, so anything left over from
  // the first would show.
  for (int round = 0; round < 2; ++round) {
    // A Ref turns empty when its object is destroyed, which makes it usable as a check after the
    // tap, where a plain reference would dangle.
    const Engine::Ref<Level> old(&CurrentLevel());
    Serve("Flask1", "Herb0", "Herb1");
    ASSERT_TRUE(StepUntilPhase(GameState::GameOver, 15));
    const size_t before = notes.size();
    Tap(Button<GameOverPanel>("Retry"));
    EXPECT_FALSE(old) << "the old level is gone";
    // Start is noted once during the tap itself, before another frame is stepped. The check is an
    // ASSERT because the next line indexes that note.
    ASSERT_EQ(notes.size(), before + 1);
    EXPECT_EQ(notes[before].phase, GameState::Start);
    Step(1, kStep);  // the new level's first frame
    EXPECT_EQ(notes.size(), before + 2) << "Start once, then the first customer";
    EXPECT_EQ(Phase().Value(), GameState::CustomerEnter);
    IngamePanel* panel = nullptr;
    EXPECT_TRUE(Tavik::Base::UiManager::Instance()->TryGetCurrentPanel(panel));
    // Counts the levels under the mode, so an old one left beside the new one would fail.
    EXPECT_EQ(Mode().GetComponentsInChildren<Level>().size(), 1u);
    EXPECT_TRUE(Part("Entrance/Knight1").ActiveSelf()) << "the first customer walks in";
    EXPECT_TRUE(Part("Flask1").GetTransform().Parent() == &CurrentLevel().GetTransform())
        << "a fresh flask on the counter";
  }
}

// A herb let go off the counter falls out of the shop and is gone: one short of filling the
// flask, with the herb in it, and no one could ever go on.
TEST_F(LevelFlowTest, TooFewHerbsLeftToFillTheFlaskEndTheAttempt) {
  Open(2);
  TakeOrder();
  PickFlask("Flask1");
  DropIn("Herb0");
  // Eight of the ten herbs fall. Herb0 is in the flask and Herb9 is left, and 1 + 1 just reaches
  // the flask's size of two.
  for (int herb = 1; herb <= 8; ++herb)
    FallOut("Herb" + std::to_string(herb));
  // Gives the falls time to be noticed, so that an end called too early would show in the next
  // check.
  Step(10, kStep);
  EXPECT_EQ(Phase().Value(), GameState::MixPotion) << "one in, one left: enough for two";

  // Now one is in and none is left: 1 + 0 is short of two.
  FallOut("Herb9");
  ASSERT_TRUE(StepUntilPhase(GameState::GameOver, 1));
  EXPECT_EQ(PhasesSeen().back(), GameState::GameOver);
  EXPECT_EQ(watcher->Screens().back(), "GameOverPanel") << "the order is off";
  EXPECT_TRUE(Button<GameOverPanel>("OutOfIngredients").ActiveSelf()) << "the panel says why";
  // The three reasons are separate objects on the panel, so the other two are checked to be off as
  // well.
  EXPECT_FALSE(Button<GameOverPanel>("CoinsShort").ActiveSelf());
  EXPECT_FALSE(Button<GameOverPanel>("DayOver").ActiveSelf());
  EXPECT_EQ(CurrentLevel().CurrentInput(), nullptr) << "no herb can be taken up any more";
  Tap(Button<GameOverPanel>("Retry"));
  Step(1, kStep);
  EXPECT_EQ(Phase().Value(), GameState::CustomerEnter);
  EXPECT_TRUE(Part("Herb9").ActiveSelf()) << "the level again, with all its herbs";
}

// Herbs in an earlier customer's potion may still lie in the shop, but they are spent.
TEST_F(LevelFlowTest, HerbsInAnEarlierPotionDoNotCountAsLeft) {
  Open(1);
  TakeOrder();
  PickFlask("Flask0");
  for (const char* spent : {"Herb0", "Herb1"}) {
    // Dropped in the normal way first, so the herb belongs to this potion before it is moved.
    DropIn(spent);
    // Caught below the cauldron, say.
    Part(spent).GetComponent<Engine::RigidBody>()->SetIsKinematic(true);
    // Being kinematic it does not fall from here, so it stays active in the shop for the next
    // customer.
    Part(spent).GetTransform().SetPosition({3, 0, 3});
  }
  Mix();
  ASSERT_TRUE(StepUntilPhase(GameState::TakeOrder, 20));
  // Without both herbs still active the test would prove nothing, since herbs that are gone could
  // not be miscounted.
  ASSERT_TRUE(Part("Herb0").ActiveInHierarchy() && Part("Herb1").ActiveInHierarchy());
  TakeOrder();
  PickFlask("Flask1");
  // Herb2 to Herb6 fall, which leaves Herb7 unspent. If Herb0 and Herb1 counted too, three would
  // be left and the attempt would go on.
  for (int herb = 2; herb <= 6; ++herb)
    FallOut("Herb" + std::to_string(herb));
  EXPECT_TRUE(StepUntilPhase(GameState::GameOver, 1)) << "Herb7 alone cannot fill two";
}

// Resets the editor flag the test set.
struct InEditor {
  InEditor() { Engine::Application::SetIsEditor(true); }
  // Also runs when a failed ASSERT leaves the test early, so the flag does not leak into the tests
  // after it.
  ~InEditor() { Engine::Application::SetIsEditor(false); }
  // A copy would clear the flag when it ends, while the first object still needs it set.
  InEditor(const InEditor&) = delete;
  InEditor& operator=(const InEditor&) = delete;
};

TEST_F(LevelFlowTest, InTheEditorTheLastCustomerLeavesThePhaseAsItWas) {
  const InEditor editor;
  Open(2);
  Serve("Flask1", "Herb0", "Herb1");
  // Outside the editor the end follows 1.8 s after the reaction starts (6.7 to 8.5 s after the mix
  // press), so the 3 s stepped next go well past it.
  ASSERT_TRUE(StepUntil([&] { return StateOf("Knight1/Body") == "Reacting"; }, 10, kStep));
  StepFor(3, kStep);
  EXPECT_EQ(Phase().Value(), GameState::AllIngredientsAdded);
  EXPECT_EQ(PhasesSeen().back(), GameState::AllIngredientsAdded);
}

// A full flask takes nothing more: a herb that falls in while the label still grows is neither
// in the potion nor counted, and lies at rest where it lay when the level began, within reach.
// While the flask is full, a herb held over the cauldron shows nothing it would add.
TEST_F(LevelFlowTest, AHerbPastTheFlasksSizeIsRefusedAndPutBackWhereItLay) {
  Open(2);
  const Engine::Transform& herb = Part("Herb3").GetTransform();
  // Position and rotation are copied now, because `herb` refers to the live transform and moves
  // with the herb.
  const Engine::Vector3 lay = herb.Position();
  const Engine::Quaternion turned = herb.Rotation();
  const Engine::RigidBody& body = *Part("Herb3").GetComponent<Engine::RigidBody>();
  const bool held = body.IsKinematic();
  TakeOrder();
  PickFlask("Flask1");
  DropIn("Herb0");
  DropIn("Herb1");
  // The case needs the flask full but the label still growing; if the label were done, the drop
  // would test a different moment.
  ASSERT_TRUE(Label().IsFilling());
  HoldOverCauldron("Herb3");
  Release(PixelsAt(aboveCauldron));
  std::vector<std::string> counts;
  const bool back = StepUntil(
      [&] {
        // Notes the counter when it changes. A refused herb must leave the single entry "2/2", and
        // even a brief other count would add a second one.
        if (counts.empty() || counts.back() != Counter()) counts.push_back(Counter());
        // Within a tenth of a millimetre-sized step, not exact equality, since the place is
        // compared in floats.
        return glm::distance(herb.Position(), lay) < 1e-4f;
      },
      2, kStep);
  ASSERT_TRUE(back) << "the herb is not back where it lay";
  Testing::ExpectSameRotation(herb.Rotation(), turned);
  EXPECT_EQ(body.Velocity(), (Engine::Vector3{0, 0, 0}));
  EXPECT_EQ(body.IsKinematic(), held) << "at rest as it lay";
  EXPECT_EQ(counts, Strings{"2/2"});
  EXPECT_EQ(CurrentLevel().IngredientsAdded().size(), 2u);
  const PotionData& potion = CurrentLevel().Potion();
  ASSERT_EQ(potion.Effects().size(), 2u);
  EXPECT_EQ(potion.Effects()[1].strength, 40) << "one Y herb in the potion";

  ASSERT_TRUE(StepUntilPhase(GameState::AllIngredientsAdded));
  // Half a second more, to see that the herb stays put after the mix phase has ended.
  StepFor(0.5, kStep);
  Testing::ExpectNear(herb.Position(), lay);
  // Held and not released, since the preview belongs to a herb that hovers.
  HoldOverCauldron("Herb5");
  EXPECT_EQ(Part("Label/Rows/Second/Indication").GetComponent<Engine::Image>()->FillAmount(), 0)
      << "nothing previewed while the flask is full";
}

TEST_F(LevelFlowTest, APotionWithoutEffectLeavesTheFlaskItsLabelAndTheGameGoesOn) {
  Open(2);
  Serve("Flask1", "Herb8", "Herb9");
  ASSERT_TRUE(StepUntilPhase(GameState::GameOver, 15));
  EXPECT_FALSE(CurrentLevel().Potion().GetActiveEffect());
  // This is the label on the flask itself, which the pick switches off. With no effect to show it
  // must be on again in the customer's hand.
  const Engine::SceneObject& label = Part("Knight1/Body/Hand/Flask1/Label");
  EXPECT_TRUE(label.ActiveSelf());
  // The texture is compared by identity with the asset, so a different but equally blank one would
  // not do.
  EXPECT_EQ(label.GetComponent<Engine::SkinnedMeshRenderer>()->GetMaterial().GetTexture("_MainTex"),
            world.FindAsset("Blank"));
}

TEST_F(LevelFlowTest, ALevelWithoutACustomerIsReportedByName) {
  Open(3);
  Step(2, kStep);
  const Strings errors = logs.Messages(Engine::LogLevel::Exception);
  // Exactly one message in two frames: the problem is reported once, not again with the next
  // frame.
  ASSERT_EQ(errors.size(), 1u);
  // The closing quote is left out of the search, so a name that goes on after "EmptyShop" is
  // accepted too.
  EXPECT_NE(errors[0].find(R"(Level on "EmptyShop)"), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("no active Customer"), std::string::npos) << errors[0];
  logs.Clear();
}

TEST_F(LevelFlowTest, EnteringTheModeAdaptsEveryCameraToThePortraitScreenOnce) {
  Open(2);
  // Fixes the number first, because the loop below would pass without checking anything if there
  // were no cameras.
  ASSERT_EQ(watcher->system->GetCameras().size(), 4u);
  for (const Engine::Ref<Engine::VirtualCameraBase>& camera : watcher->system->GetCameras())
    EXPECT_NEAR(camera->Lens().fieldOfView, 78.8f, 0.1f) << camera->Name() << " on 540 x 960";
}

TEST_F(LevelFlowTest, TheCauldronSplashIsHeardInTheFrameAnIngredientLands) {
  // The frames' mixes, as the tests' content binds the splash to the cauldron taking a herb.
  Engine::AudioService& audio = world.Service<Engine::AudioService>();
  // Switched on before the level opens, so the frames ahead of the splash are captured as well.
  audio.SetCapturing(true);
  // Gives the highest absolute sample of the current frame's mix, or 0 when the frame has no
  // samples.
  const auto loudest = [&] {
    int peak = 0;
    for (int16_t sample : audio.FrameSamples())
      peak = std::max(peak, std::abs(static_cast<int>(sample)));
    return peak;
  };
  Open(2);
  TakeOrder();
  PickFlask("Flask1");
  const size_t before = CurrentLevel().IngredientsAdded().size();
  Press(PixelsAt(Part("Herb0").GetTransform().Position()));
  PointAt(PixelsAt(aboveCauldron));
  Step(5, kStep);
  Release(PixelsAt(aboveCauldron));
  int heardBefore = 0;
  ASSERT_TRUE(StepUntil(
      [&] {
        // The count is looked at before the sound, so the frame in which the herb goes in ends the
        // wait without being added to the silent frames.
        if (CurrentLevel().IngredientsAdded().size() > before) return true;
        heardBefore = std::max(heardBefore, loudest());
        return false;
      },
      2, kStep));
  EXPECT_EQ(heardBefore, 0);
  // Shows that samples are really captured; with none, the silence measured before the landing
  // would mean nothing.
  EXPECT_GT(audio.FrameSamples().size(), 0u);
  // No frame has been stepped since the wait ended, so this still reads the mix of the landing
  // frame.
  EXPECT_GT(loudest(), 8000) << "the splash starts in the frame the herb goes in";
  StepFor(1.0, kStep);
  EXPECT_EQ(loudest(), 0) << "and is over within a second";
}

// Once the herbs left cannot fill the flask just picked, the attempt is over at once and the
// pick plays no further behind the game-over panel.
TEST_F(LevelFlowTest, AnAttemptThatRunsOutAtThePickPlaysNoMoreOfThePick) {
  Open(2);
  TakeOrder();
  // Falls before a flask is chosen, when there is no flask to be short for. The attempt can be
  // judged lost only at the pick.
  for (int herb = 1; herb <= 9; ++herb)
    FallOut("Herb" + std::to_string(herb));
  Step(2, kStep);
  TapShop("Flask1");
  ASSERT_TRUE(StepUntilPhase(GameState::GameOver, 1)) << "Herb0 alone cannot fill two";
  // Measured from the end of the attempt. Two seconds are longer than the whole pick, whose last
  // step comes at 1.52 s.
  const std::vector<double> times =
      TimesOf(Engine::Time::Now(),
              {[&] { return Part("Label").ActiveSelf(); },
               [&] { return !Part("Holder/Hat/Flask1/Label").ActiveSelf(); },
               [&] { return StateOf("Holder") == "AtMove"; },
               [&] { return Part("Label/Counter").ActiveSelf(); }},
              2);
  const Strings steps = {"the world label", "the flask's own label hidden", "the holder moves",
                         "the counter"};
  // Reversed from the timing tests: -1, never seen, is the wanted result for each step.
  for (size_t i = 0; i < steps.size(); ++i)
    EXPECT_LT(times[i], 0) << steps[i] << " came " << times[i] << " s after the end";
}

// Herbs that go into the cauldron while the picked flask settles are counted when the counter
// comes up, and the label shows what they brought.
TEST_F(LevelFlowTest, HerbsThatGoInDuringThePickAreOnTheCounterAndTheLabelWhenTheyComeUp) {
  Open(2);
  TakeOrder();
  TapShop("Flask1");
  const double picked = Engine::Time::Now();
  DropIn("Herb0");
  // The label comes up 0.5 s after the pick, so a slower drop would test the ordinary case
  // instead.
  ASSERT_LT(Engine::Time::Now() - picked, 0.5) << "in before the label comes up";
  // 1.52 s is when the counter appears in an undisturbed pick.
  ASSERT_TRUE(StepUntil([&] { return Engine::Time::Now() - picked >= 1.52; }, 2, kStep));
  EXPECT_EQ(Counter(), "1/2");
  StepFor(0.5, kStep);
  EXPECT_EQ(Part("Label/Rows/First").GetComponent<LabelContent>()->Magic().Get(),
            world.FindAsset("X"));
}

// A herb that came into the shop after the level began, as an input set-up may bring one,
// may still fill the flask.
TEST_F(LevelFlowTest, HerbsThatCameLaterCountAsLeft) {
  Open(2);
  TakeOrder();
  PickFlask("Flask1");
  // A copy of Herb1 made under the level while it runs, so a list of herbs taken at the start
  // cannot contain it.
  Engine::SceneObject& late = Engine::Instantiate(Part("Herb1"), &CurrentLevel().GetTransform());
  // A name of its own, so that the loop below drops the original Herb1 and the copy stays.
  late.SetName("Late");
  for (int herb = 1; herb <= 9; ++herb)
    FallOut("Herb" + std::to_string(herb));
  DropIn("Herb0");
  // With Herb0 in and the late herb left, 1 + 1 reaches two. Were the late one not counted, these
  // frames would bring the end.
  Step(10, kStep);
  ASSERT_EQ(Phase().Value(), GameState::MixPotion) << "Herb0 in, the late herb left";
  DropIn("Late");
  EXPECT_TRUE(StepUntilPhase(GameState::AllIngredientsAdded));
}

// Without a coin goal the queue's end is the end of the day: the panel blames neither the
// coins nor the herbs.
TEST_F(LevelFlowTest, ALevelWithoutACoinGoalEndsWithTheDayOverWords) {
  Open(2);
  Serve("Flask1", "Herb0", "Herb1");
  ASSERT_TRUE(StepUntilPhase(GameState::GameOver, 15));
  EXPECT_TRUE(Button<GameOverPanel>("DayOver").ActiveSelf());
  EXPECT_FALSE(Button<GameOverPanel>("CoinsShort").ActiveSelf());
  EXPECT_FALSE(Button<GameOverPanel>("OutOfIngredients").ActiveSelf());
}

// Until the next customer's flask is picked there is nothing to fill: a herb thrown in while
// the customer orders (the last mixing set-up still lets herbs be dragged) is refused.
TEST_F(LevelFlowTest, AHerbThrownInBeforeTheFlaskIsPickedIsRefused) {
  Open(1);
  Serve("Flask0", "Herb0", "Herb1");
  ASSERT_TRUE(StepUntilPhase(GameState::TakeOrder, 20));
  // Read after the first customer is served; Herb2 was not used for that potion, so it still lies
  // free.
  const Engine::Vector3 lay = Part("Herb2").GetTransform().Position();
  HoldOverCauldron("Herb2");
  Release(PixelsAt(aboveCauldron));
  ASSERT_TRUE(StepUntil(
      [&] { return glm::distance(Part("Herb2").GetTransform().Position(), lay) < 1e-4f; }, 2,
      kStep))
      << "the herb is not back where it lay";
  // Both lists matter: the herb must be missing from the count and must not have changed the
  // potion.
  EXPECT_TRUE(CurrentLevel().IngredientsAdded().empty());
  EXPECT_TRUE(CurrentLevel().Potion().Effects().empty());
}

}  // namespace
