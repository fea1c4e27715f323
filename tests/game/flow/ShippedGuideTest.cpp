#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiInput.h"
#include "game/brewing/Cauldron.h"
#include "game/brewing/Ingredient.h"
#include "game/ui/DrawnRect.h"
#include "game/ui/Guide.h"
#include "game/ui/HandOverlay.h"
#include "testkit/AllocationCounter.h"
#include "tests/game/flow/ShippedShop.h"

// The guide on the shipped shop, played as on a touch screen: the pointer moves only while
// it is pressed, so nothing is learnt from hovering. A player who does what the hand shows,
// where it shows it, serves the first customer.

namespace {

class ShippedGuide : public Testing::ShippedShop {
 protected:
  const Guide& TheGuide() const { return *Tavik::Base::UiManager::Instance()->GetOverlay<Guide>(); }
  const Engine::UiInput& UiOf() const { return *world.FindService<Engine::UiInput>(); }
  bool Shown() const { return TheGuide().HandShown(); }
  bool WaitForHand(double seconds = 3) {
    return StepUntil([&] { return Shown(); }, seconds, frameStep);
  }

  // The rectangle a screen element is drawn in, in pixels.
  Engine::Rect DrawnRectOf(const Engine::SceneObject& element) const {
    return element.GetComponent<Engine::RectTransform>()->ScreenRect();
  }
  Engine::Rect DrawnRectOfShop(const Engine::SceneObject& part) const {
    Engine::Rect rect;
    EXPECT_TRUE(DrawnRect::Of(part, *camera, rect)) << part.Name();
    return rect;
  }

  // The fingertip lies on the target, and the hand leaves the target's middle in sight.
  void ExpectPointsAt(const Engine::Rect& target, const std::string& what) const {
    ASSERT_TRUE(Shown()) << what;
    const Engine::Vector2 tip = TheGuide().Fingertip();
    EXPECT_TRUE(target.Contains(tip)) << what << ": the fingertip at " << tip.x << ", " << tip.y;
    EXPECT_FALSE(TheGuide().HandRect().Contains(target.Center())) << what << " is covered";
    const Engine::Graphic* under = UiOf().Raycast(TheGuide().HandRect().Center());
    EXPECT_FALSE(under && under->GetComponentInParent<Guide>()) << "the hand takes a press";
  }

  // Presses where the hand points: gone in the same frame.
  void PressWhereItPoints(const std::string& what) {
    Press(TheGuide().Fingertip());
    EXPECT_FALSE(Shown()) << "still shown on the press on " << what;
  }

  // A herb of the shelf whose drawn rectangle holds the point, or nullptr.
  const Ingredient* HerbAt(const Engine::Vector2& pixels) const {
    for (const Ingredient* herb : CurrentLevel().GetComponentsInChildren<Ingredient>()) {
      Engine::Rect rect;
      if (DrawnRect::Of(herb->GetSceneObject(), *camera, rect) && rect.Contains(pixels))
        return herb;
    }
    return nullptr;
  }

  // Follows one drag of the hand: presses where it starts on a herb, and lets go where it
  // ends, on the cauldron.
  void FollowTheDrag() {
    ASSERT_TRUE(WaitForHand());
    const Engine::Vector2 start = TheGuide().Fingertip();
    ASSERT_TRUE(HerbAt(start)) << "the drag starts on no herb";
    EXPECT_FALSE(
        TheGuide().HandRect().Contains(DrawnRectOfShop(HerbAt(start)->GetSceneObject()).Center()));
    StepFor(1.8, frameStep);  // the hand has carried it over
    ASSERT_TRUE(Shown());
    const Engine::Vector2 end = TheGuide().Fingertip();
    EXPECT_TRUE(DrawnRectOfShop(CurrentLevel().GetComponentInChildren<Cauldron>()->GetSceneObject())
                    .Contains(end))
        << "the drag ends off the cauldron";
    const size_t before = CurrentLevel().IngredientsAdded().size();
    Press(start);
    EXPECT_FALSE(Shown()) << "still shown on the press on a herb";
    PointAt(end);
    Step(5, frameStep);
    EXPECT_FALSE(Shown()) << "shown while a herb is carried";
    Release(end);
    ASSERT_TRUE(
        StepUntil([&] { return CurrentLevel().IngredientsAdded().size() > before; }, 2, frameStep))
        << "the herb the hand showed did not go in";
  }
};

TEST_F(ShippedGuide, OnTheFirstDayTheHandShowsEveryStepAndFollowingItServesTheCustomer) {
  OpenLevel(1);
  ASSERT_TRUE(StepUntilPhase(GameState::TakeOrder, 20));
  ASSERT_TRUE(WaitForHand(0.5)) << "no hand at the first order";
  ExpectPointsAt(DrawnRectOf(Button<CustomerOverlay>("TakeOrder")), "Take order");
  PressWhereItPoints("Take order");
  Release(TheGuide().Fingertip());
  ASSERT_EQ(Phase().Value(), GameState::PickFlask) << "the hand's point took no order";

  ASSERT_TRUE(WaitForHand());
  const Engine::Vector2 onFlask = TheGuide().Fingertip();
  bool onAFlask = false;
  for (const Flask* flask : CurrentLevel().GetComponentsInChildren<Flask>()) {
    const Engine::Rect rect = DrawnRectOfShop(flask->GetSceneObject());
    if (rect.Contains(onFlask)) {
      onAFlask = true;
      ExpectPointsAt(rect, flask->GetSceneObject().Name());
    }
  }
  EXPECT_TRUE(onAFlask) << "the hand points at no flask";
  PressWhereItPoints("a flask");
  Release(onFlask);
  ASSERT_TRUE(StepUntilPhase(GameState::MixPotion, 2)) << "the hand's point picked no flask";

  const int32_t size = CurrentLevel().CurrentFlask()->Size();
  for (int32_t herb = 0; herb < size; ++herb) {
    FollowTheDrag();
    if (HasFatalFailure()) return;
  }
  ASSERT_TRUE(StepUntilPhase(GameState::AllIngredientsAdded, 3));
  ASSERT_TRUE(WaitForHand());
  ExpectPointsAt(DrawnRectOf(Button<MixPotionOverlay>("Mix")), "Mix!");
  PressWhereItPoints("Mix!");
  Release(TheGuide().Fingertip());
  EXPECT_FALSE(Button<MixPotionOverlay>("Mix").ActiveSelf()) << "the hand's point did not mix";
  StepFor(2, frameStep);
  EXPECT_FALSE(Shown()) << "shown while there is nothing to do";
  EXPECT_FALSE(Tavik::Base::UiManager::Instance()->IsOverlayActive<HandOverlay>())
      << "the pointer-following hand is no hint";
}

TEST_F(ShippedGuide, OnLaterDaysTheHandComesAfterSixIdleSecondsInAStepAndAUselessPressKeepsIt) {
  OpenLevel(2);
  ASSERT_TRUE(StepUntilPhase(GameState::TakeOrder, 20));
  StepFor(Guide::kIdleSeconds - 0.5, frameStep);
  EXPECT_FALSE(Shown()) << "shown before the player had time to act";
  ASSERT_TRUE(WaitForHand(1));
  ExpectPointsAt(DrawnRectOf(Button<CustomerOverlay>("TakeOrder")), "Take order");

  // A press on the wall does nothing useful: the hand goes while it is held, then returns.
  const Engine::Vector2 wall{10, 400};
  Press(wall);
  EXPECT_FALSE(Shown());
  Release(wall);
  EXPECT_TRUE(Shown()) << "a useless press counts as a move";

  TakeOrder();
  ASSERT_EQ(Phase().Value(), GameState::PickFlask);
  StepFor(Guide::kIdleSeconds - 0.5, frameStep);
  EXPECT_FALSE(Shown()) << "a new step starts the wait afresh";
  EXPECT_TRUE(WaitForHand(1));
  PickFlask("Flask0");
  DropIn("Ingredient0");
  StepFor(Guide::kIdleSeconds - 1, frameStep);
  EXPECT_FALSE(Shown()) << "a herb let go is a move";
  EXPECT_TRUE(WaitForHand(1.5)) << "no hand after six idle seconds with a herb in";
}

// The shop's own frames (and the test's watcher) allocate a little; the shown hand adds nothing.
TEST_F(ShippedGuide, TheShownHandAllocatesNothingFromFrameToFrame) {
  OpenLevel(1);
  ASSERT_TRUE(StepUntilPhase(GameState::TakeOrder, 20));
  StepFor(1, frameStep);  // the order typed out
  const auto allocationsOver = [&](double seconds) {
    const long long before = Bench::AllocationCount();
    StepFor(seconds, frameStep);
    return Bench::AllocationCount() - before;
  };
  ASSERT_TRUE(Shown());
  const long long shown = allocationsOver(2);
  Tavik::Base::UiManager::Instance()->HideOverlay<Guide>();
  const long long hidden = allocationsOver(2);
  EXPECT_LE(shown, hidden);
}

}  // namespace
