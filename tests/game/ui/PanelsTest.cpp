#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/events/CentralBus.h"
#include "game/core/Events.h"
#include "game/ui/CustomerOverlay.h"
#include "game/ui/GameDonePanel.h"
#include "game/ui/GameOverPanel.h"
#include "game/ui/MixPotionOverlay.h"
#include "tests/game/ui/ScreensWorld.h"

namespace {

using Engine::Vector2;
using Testing::CallCounter;

// Counts the FillStarted events raised while it lives.
class FillStartedLog {
 public:
  FillStartedLog() { Bus::Subscribe(Handler(), 0); }
  ~FillStartedLog() { Bus::Unsubscribe(Handler(), 0); }
  FillStartedLog(const FillStartedLog&) = delete;
  FillStartedLog& operator=(const FillStartedLog&) = delete;

  int count = 0;

 private:
  using Bus = Tavik::Events::CentralBus;
  using FillStarted = Tavik::Events::FillStarted;
  void Hear(FillStarted&) { ++count; }
  Engine::Callback<FillStarted&> Handler() { return {this, &FillStartedLog::Hear}; }
};

// The game's screens below one UI, each button in a place of its own; the screens without
// behaviour of their own are there to show that content can make them.
class PanelsTest : public Testing::ScreensWorld {
 protected:
  PanelsTest() {
    Ui(ScreenJson("CustomerOverlay",
                  R"("takeOrderBtn": {"object": "Ui/CustomerOverlay/TakeOrder"})",
                  ButtonJson("TakeOrder", -300, 600)) +
       "," +
       // Words for the coins and the herbs, none for the day's end: those are optional.
       ScreenJson("GameOverPanel",
                  R"("retryButton": {"object": "Ui/GameOverPanel/Retry"},
                     "coinsShortWords": {"object": "Ui/GameOverPanel/CoinsShort"},
                     "outOfIngredientsWords": {"object": "Ui/GameOverPanel/OutOfIngredients"})",
                  ButtonJson("Retry", 300, 600) + "," + WordsJson("CoinsShort") + "," +
                      WordsJson("OutOfIngredients")) +
       "," +
       ScreenJson("GameDonePanel", R"("nextButton": {"object": "Ui/GameDonePanel/Next"})",
                  ButtonJson("Next", -300, 0)) +
       "," +
       ScreenJson("MixPotionOverlay", R"("mixButton": {"object": "Ui/MixPotionOverlay/Mix"})",
                  ButtonJson("Mix", 300, 0,
                             R"([{"target": "Ui/MixPotionOverlay",
                                  "call": "MixPotionOverlay.MixButtonClickedHandler"}])")) +
       "," + ScreenJson("PickFlaskOverlay", "", "") + "," + ScreenJson("IngamePanel", "", "") +
       "," + ScreenJson("MainPanel", "", ""));
  }
  static std::string WordsJson(const std::string& name) {
    return R"({"name": ")" + name + R"(", "components": [{"type": "RectTransform"}]})";
  }
  bool WordsShown(const std::string& name) const { return Find("GameOverPanel/" + name).ActiveSelf(); }
};

// Each reason shows its own words alone; the end of the day, whose words this panel lacks,
// shows none of the others.
TEST_F(PanelsTest, TheGameOverPanelShowsTheWordsOfItsReasonAlone) {
  using Why = GameOverPanel::Why;
  struct Case {
    Why why;
    bool coinsShort;
    bool outOfIngredients;
  };
  for (const Case& c : {Case{Why::CoinsShort, true, false}, Case{Why::OutOfIngredients, false, true},
                        Case{Why::DayOver, false, false}, Case{Why::CoinsShort, true, false}}) {
    Screen<GameOverPanel>().ShowWhy(c.why);
    EXPECT_EQ(WordsShown("CoinsShort"), c.coinsShort) << static_cast<int>(c.why);
    EXPECT_EQ(WordsShown("OutOfIngredients"), c.outOfIngredients) << static_cast<int>(c.why);
  }
}

TEST_F(PanelsTest, AButtonEventOfAScreenHearsEveryTapOnItsButtonAndNothingElse) {
  struct Case {
    std::string name;
    std::string button;
    std::function<Engine::Event<>&()> event;
  };
  const std::vector<Case> cases = {
      {"take order", "CustomerOverlay/TakeOrder",
       [&]() -> Engine::Event<>& { return Screen<CustomerOverlay>().TakeOrderClicked(); }},
      {"retry", "GameOverPanel/Retry",
       [&]() -> Engine::Event<>& { return Screen<GameOverPanel>().OnRetryClicked(); }},
      {"next", "GameDonePanel/Next",
       [&]() -> Engine::Event<>& { return Screen<GameDonePanel>().OnNextClicked(); }},
  };
  for (const Case& c : cases) {
    CallCounter heard;
    c.event().AddListener(heard.Handler());
    const Engine::SceneObject& button = Find(c.button);
    Tap(button);
    Tap(button);
    EXPECT_EQ(heard.count, 2) << c.name;
    // A tap that starts on the button and ends off it, or the other way round, is no click.
    Press(PixelsOf(button));
    Release(Vector2{10, 10});
    Press(Vector2{10, 10});
    Release(PixelsOf(button));
    EXPECT_EQ(heard.count, 2) << c.name;
    // The button's own event: what it invokes is heard too.
    Find(c.button).GetComponent<Engine::Button>()->OnClick().Invoke();
    EXPECT_EQ(heard.count, 3) << c.name;
    c.event().RemoveListener(heard.Handler());
  }
}

TEST_F(PanelsTest, TheCustomerOverlayListensToItsButtonItself) {
  // The overlay's own listener is there besides the ones others add.
  Engine::Event<>& takeOrder = Screen<CustomerOverlay>().TakeOrderClicked();
  EXPECT_EQ(takeOrder.ListenerCount(), 1u);
  CallCounter first, second;
  takeOrder.AddListener(first.Handler());
  takeOrder.AddListener(second.Handler());
  Tap(Find("CustomerOverlay/TakeOrder"));
  EXPECT_EQ(first.count, 1);
  EXPECT_EQ(second.count, 1);
  EXPECT_EQ(takeOrder.ListenerCount(), 3u);
}

TEST_F(PanelsTest, TheMixButtonStartsOneFillingAndIsShownOnlyWhenAsked) {
  FillStartedLog fills;
  auto& mix = Screen<MixPotionOverlay>();
  Engine::SceneObject& button = Find("MixPotionOverlay/Mix");
  const Vector2 onButton = PixelsOf(button);

  mix.Show();
  EXPECT_TRUE(mix.GetSceneObject().ActiveSelf());
  EXPECT_FALSE(button.ActiveSelf()) << "the overlay opens without the button";
  Tap(onButton);
  EXPECT_EQ(fills.count, 0);

  mix.ShowMixButton();
  EXPECT_TRUE(button.ActiveInHierarchy());
  Tap(onButton);  // twice, quickly
  Tap(onButton);
  EXPECT_EQ(fills.count, 1);
  EXPECT_FALSE(button.ActiveSelf());

  // Reopened after the button was shown: it starts without it again.
  mix.ShowMixButton();
  mix.Hide();
  mix.Show();
  EXPECT_FALSE(button.ActiveSelf());
  Tap(onButton);
  EXPECT_EQ(fills.count, 1);
}

}  // namespace
