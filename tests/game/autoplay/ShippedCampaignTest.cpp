/*
 * Plays shipped days from the map or the day's card to their end and checks what the player sees
 * against what is stored. Taps on tiles and buttons choose the day, the built-in player brews it
 * to a win or a loss, and the tests then read the panels' texts, the game mode and savegame.json.
 * Tests that need earlier progress write that file before they open the shop.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Application.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextField.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/flow/Level.h"
#include "game/flow/LevelGenerator.h"
#include "game/save/SaveGameManager.h"
#include "game/ui/CurrencyCounterOverlay.h"
#include "game/ui/DayCardPanel.h"
#include "game/ui/DayMapPanel.h"
#include "game/ui/GameDonePanel.h"
#include "game/ui/GameOverPanel.h"
#include "game/ui/PausePanel.h"
#include "tests/game/autoplay/Autoplaying.h"
#include "tests/game/flow/ShippedShop.h"

namespace {

using Engine::Application;

// The shipped days, won by the built-in player brewing what each order wants.
class ShippedCampaignTest : public Testing::Autoplaying<Testing::ShippedShop> {
 protected:
  Tavik::Base::UiManager& Ui() const { return *Tavik::Base::UiManager::Instance(); }
  template <class T>
  T* Current() const {
    // Gives null when the panel showing is of another type; the tests use that to tell which panel
    // is up.
    return Ui().GetCurrentPanelAs<T>();
  }
  int32_t DayCount() const {
    // A cast to a reference throws if the asset is of another type, so a wrong asset cannot pass
    // as a count.
    return dynamic_cast<LevelGenerator&>(*world.FindAsset("Levels")).Count();
  }
  nlohmann::json Stored() const {
    // Read from disk at each call, so a check sees what was really written and not what the game
    // holds in memory.
    return nlohmann::json::parse(Testing::TempDataDir::Read(data.File("savegame.json")));
  }
  void WriteSave(const std::string& text) const {
    Testing::TempDataDir::Write(data.File("savegame.json"), text);
  }
  // Plays the level set up now to its end, brewing right (or wrong); the phase it ended on.
  GameState WinTheDay(Brewing brewing = Brewing::Right()) {
    // The fixed seed keeps runs alike, and the limit of one level stops the player at the first
    // game over or win. A new player is made for each day, but `out` is shared, so after a second
    // day the printed text holds both.
    AutoPlayer player(world.GetInput(), 3, 1, out, brewing);
    const std::string printed = Play(player, 200);
    EXPECT_TRUE(player.Finished() && !player.Stuck()) << printed;
    return Phase().Value();
  }
  std::string TextOf(const std::string& path) const {
    const Engine::Transform* found = Ui().GetTransform().Find(path);
    // A wrong path fails with its name here instead of ending in a null dereference below.
    if (!found) throw std::logic_error("no text at " + path);
    return found->GetSceneObject().GetComponent<Engine::TextField>()->Shown();
  }
  // Days count from 1 here, while the scene's objects count from 0: day 1 is the object Day0. The
  // map has to be the current panel.
  void TapTile(int32_t day) {
    Tap(Current<DayMapPanel>()->Tile(day)->GetButton()->GetSceneObject());
  }
  template <class T>
  void TapOn(const std::string& button) {
    Tap(Button<T>(button));
  }
};

// The word follows the goal, not the coins: 0 of 1 gives "0 / 1 coin" and 1 of 20 gives "1 / 20
// coins".
std::string AgainstGoal(int32_t coins, int32_t coinGoal) {
  return std::to_string(coins) + " / " + std::to_string(coinGoal) +
         (coinGoal == 1 ? " coin" : " coins");
}

TEST_F(ShippedCampaignTest, AWonDayMovesTheLevelOnAndKeepsItsStarsOnDiskCountedUpOnThePanel) {
  Open(1);
  // Read before the day is played, since serving the customers brings this number down to 0.
  const int32_t customers = CurrentLevel().CustomersLeft();
  EXPECT_EQ(TextOf("CurrencyCounterOverlay/Meter/Customers"),
            std::to_string(customers) + (customers == 1 ? " customer left" : " customers left"));
  ASSERT_EQ(WinTheDay(), GameState::GameDone);
  const Level& won = CurrentLevel();
  const int32_t stars = won.Stars().Earned(true, won.Coins());
  // Must hold before going on: the last star is looked up below as stars - 1, and 0 stars would
  // ask for "Star-1".
  ASSERT_GE(stars, 1);
  EXPECT_EQ(Stored().at("SaveData100").at("level"), 2);
  EXPECT_EQ(Stored().at("DaysRecord100").at("stars"), nlohmann::json::array({stars}));
  EXPECT_EQ(TextOf("CurrencyCounterOverlay/Meter/Coins"), AgainstGoal(won.Coins(), won.CoinGoal()));
  EXPECT_EQ(TextOf("CurrencyCounterOverlay/Meter/Customers"), "0 customers left");

  GameDonePanel& panel = *Current<GameDonePanel>();
  EXPECT_EQ(TextOf("GameDonePanel/Safe/Coins"), AgainstGoal(won.Coins(), won.CoinGoal()));
  // Checked before any further frame is stepped, while the count is still under way.
  EXPECT_LT(panel.StarsShown(), stars) << "the stars count up, not all at once";
  // Long enough for the most stars a day can have, with 0.1 s to spare, so the wait does not
  // depend on how many were earned.
  StepFor(GameDonePanel::kStarEvery * DaysRecord100::kMostStars + 0.1, frameStep);
  EXPECT_EQ(panel.StarsShown(), stars);
  // Star objects are numbered from 0, so with two stars earned the last one lit is Star1.
  EXPECT_EQ(Ui().GetTransform()
                .Find("GameDonePanel/Safe/Star" + std::to_string(stars - 1))
                ->GetSceneObject()
                .ActiveSelf(),
            true);
}

// The relative luminance of a colour, as contrast between two colours is measured.
double Luminance(const Engine::Color& c) {
  // Undoes the sRGB curve, as the weights below apply to linear light: a channel of 0.5 becomes
  // about 0.21.
  const auto linear = [](double v) {
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  // The weights add up to 1, so white gives 1 and black 0.
  return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

// `over` laid at its alpha on `under`.
Engine::Color Over(const Engine::Color& over, const Engine::Color& under) {
  // Mixes the stored channel values, before any conversion to linear light: white at alpha 0.8
  // over black gives 0.8. The result is opaque, so its alpha needs no further blending.
  const auto mix = [&](float a, float b) { return a * over.a + b * (1 - over.a); };
  return {mix(over.r, under.r), mix(over.g, under.g), mix(over.b, under.b), 1};
}

double Contrast(const Engine::Color& a, const Engine::Color& b) {
  const double la = Luminance(a), lb = Luminance(b);
  // Lighter over darker, so the order of the arguments does not matter. The ratio runs from 1 for
  // equal colours to 1.05 / 0.05 = 21 for white and black.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The meter's backing lets a little of the shop through: its words must stand out at 4.5:1
// however light or dark the shop behind it is.
TEST_F(ShippedCampaignTest, TheMetersWordsStandOutFromItsBackingOverAnyShop) {
  Open(1);
  const Engine::Transform& meter = *Ui().GetTransform().Find("CurrencyCounterOverlay/Meter");
  const Engine::Color backing = meter.GetSceneObject().GetComponent<Engine::Image>()->GetColor();
  for (const char* words : {"Coins", "Customers"}) {
    const Engine::Color ink =
        meter.Find(words)->GetSceneObject().GetComponent<Engine::TextField>()->GetColor();
    // Each channel of the blend rises with the shop's, so white and black give the lightest and
    // the darkest backing there can be.
    for (const Engine::Color& shop : {Engine::Color::White(), Engine::Color{0, 0, 0, 1}}) {
      EXPECT_GE(Contrast(ink, Over(backing, shop)), 4.5) << words;
    }
  }
}

// A lost day earns no star, and its panel shows none: only the coins against the goal.
TEST_F(ShippedCampaignTest, ALostDayShowsItsCoinsAgainstTheGoalAndNoStar) {
  Open(1);
  ASSERT_EQ(WinTheDay(Brewing::Miss()), GameState::GameOver);
  const Level& lost = CurrentLevel();
  EXPECT_EQ(TextOf("GameOverPanel/Safe/Coins"), AgainstGoal(lost.Coins(), lost.CoinGoal()));
  // An image without a sprite has no sprite name to read, so the null case is handled before the
  // comparison.
  for (const Engine::Image* image :
       Current<GameOverPanel>()->GetComponentsInChildren<Engine::Image>(true))
    EXPECT_NE(image->Sprite() ? image->Sprite()->Name() : "", "Star")
        << image->GetSceneObject().Name();
  // The app is told of a pause before the file is read; what is stored by then must still show no
  // star and level 1.
  Application::NotifyPaused(true);
  EXPECT_EQ(Stored().at("DaysRecord100").at("stars"), nlohmann::json::array());
  EXPECT_EQ(Stored().at("SaveData100").at("level"), 1);
}

// Day 1 played again from the map, once day 2 is reached: its stars count, the level does not.
TEST_F(ShippedCampaignTest, ADayPlayedAgainKeepsTheLevelReachedAndGoesOnToTheDayAfterIt) {
  // Day 1 already has one star and day 2 is reached. "later" is a field put in to see that saving
  // keeps entries it did not write itself.
  WriteSave(R"({"SaveData100": {"level": 2}, "DaysRecord100": {"stars": [1], "later": "kept"}})");
  Open(1, false);
  TapTile(1);
  OpenTheDay();
  ASSERT_EQ(Mode().Day(), 1);
  ASSERT_EQ(WinTheDay(), GameState::GameDone);
  EXPECT_EQ(SaveGameManager::Instance()->Level(), 2);
  EXPECT_EQ(Stored().at("SaveData100").at("level"), 2);
  const Level& won = CurrentLevel();
  // The better result stays: with 1 star stored, earning 3 gives 3, and a poorer replay would
  // still leave 1.
  EXPECT_EQ(Stored().at("DaysRecord100").at("stars").at(0),
            std::max(1, won.Stars().Earned(true, won.Coins())));
  EXPECT_EQ(Stored().at("DaysRecord100").at("later"), "kept");
  // Next follows the day just played, so it leads from day 1 to day 2.
  TapOn<GameDonePanel>("Next");
  EXPECT_EQ(Mode().Day(), 2);
  EXPECT_NE(Current<DayCardPanel>(), nullptr);
}

TEST_F(ShippedCampaignTest, TheMapShowsEveryDayWithItsStarsOpenUpToTheDayReached) {
  // Day 2 is the one reached, so a third day is needed as the locked tile tapped below.
  ASSERT_GE(DayCount(), 3);
  WriteSave(R"({"SaveData100": {"level": 2}, "DaysRecord100": {"stars": [2]}})");
  Open(1, false);
  DayMapPanel& map = *Current<DayMapPanel>();
  EXPECT_EQ(Mode().CurrentLevel(), nullptr);
  for (int32_t day = 1; day <= DayCount(); ++day) {
    SCOPED_TRACE(day);
    EXPECT_TRUE(map.Tile(day)->GetSceneObject().ActiveSelf());
    EXPECT_EQ(map.Tile(day)->Open(), day <= 2);
  }
  for (int32_t star = 0; star < DaysRecord100::kMostStars; ++star) {
    // Day0 is day 1, with two stars stored: Star0 and Star1 are on and later ones off. Day1 is day
    // 2, reached but not yet won, so none of its stars is on.
    const std::string stars = "DayMapPanel/Safe/Days/Day";
    EXPECT_EQ(Ui().GetTransform()
                  .Find(stars + "0/Star" + std::to_string(star))
                  ->GetSceneObject()
                  .ActiveSelf(),
              star < 2);
    EXPECT_FALSE(Ui().GetTransform()
                     .Find(stars + "1/Star" + std::to_string(star))
                     ->GetSceneObject()
                     .ActiveSelf());
  }
  // rfind with position 0 matches at the start of the text alone, which leaves the day's name
  // after the prefix open.
  EXPECT_EQ(TextOf("DayMapPanel/Safe/Next/Label").rfind("Play Day 2: ", 0), 0u);
  TapTile(3);  // locked
  EXPECT_NE(Current<DayMapPanel>(), nullptr);
  EXPECT_EQ(Mode().CurrentLevel(), nullptr);
  Tap(map.NextDayButton()->GetSceneObject());
  EXPECT_EQ(Mode().Day(), 2);
}

// The first customer waits behind the card: 3 s of game time, stopped while paused, or a tap.
TEST_F(ShippedCampaignTest, TheDaysCardStartsTheDayAfterThreeSecondsOfPlayOrATap) {
  Open(1, false);
  Tap(Current<DayMapPanel>()->NextDayButton()->GetSceneObject());
  ASSERT_NE(Current<DayCardPanel>(), nullptr);
  EXPECT_EQ(TextOf("DayCardPanel/Safe/Start/Card/Title"), "Day 1: " + CurrentLevel().DayName());
  EXPECT_EQ(TextOf("DayCardPanel/Safe/Start/Card/Goal"),
            "Goal: " + std::to_string(CurrentLevel().CoinGoal()) + " coins");
  ASSERT_TRUE(PausePanel::Open(Ui()));
  // Longer than the card's whole time, so a card that ran on while paused would have started the
  // day.
  StepFor(5, frameStep);
  EXPECT_EQ(Phase().Value(), GameState::Start) << "paused, the card's time stands still";
  Ui().GetOverlay<PausePanel>()->Resume();
  // Stops 0.2 s short, and the next 0.3 s passes the limit by 0.1 s: with 3 s that is 2.8 s and
  // then 3.1 s. Time counted during the pause would end the card too early here.
  StepFor(DayCardPanel::kShowSeconds - 0.2, frameStep);
  EXPECT_EQ(Phase().Value(), GameState::Start);
  StepFor(0.3, frameStep);
  EXPECT_EQ(Phase().Value(), GameState::CustomerEnter);
  EXPECT_EQ(Current<DayCardPanel>(), nullptr);

  // Replay has to bring the card back and the phase to Start, which sets up the second way to
  // begin: the tap.
  PausePanel::Open(Ui());
  TapOn<PausePanel>("Replay");
  ASSERT_NE(Current<DayCardPanel>(), nullptr);
  EXPECT_EQ(Phase().Value(), GameState::Start);
  Tap(Current<DayCardPanel>()->StartButton()->GetSceneObject());
  EXPECT_EQ(Phase().Value(), GameState::CustomerEnter) << "a tap starts it at once";
}

TEST_F(ShippedCampaignTest, ThePausePanelPlaysTheDayAgainFromItsStartOrGoesBackToTheMap) {
  Open(1);
  ASSERT_TRUE(StepUntilPhase(GameState::TakeOrder, 20));
  // Kept to compare addresses after the replay; it is not dereferenced, as the level it points to
  // may be gone by then.
  const Level* before = &CurrentLevel();
  ASSERT_TRUE(PausePanel::Open(Ui()));
  TapOn<PausePanel>("Replay");
  EXPECT_FALSE(PausePanel::IsOpen(Ui()));
  // Opening the pause panel stops game time, so Replay has to set it running again or the new day
  // would stand still.
  EXPECT_EQ(world.GetTime().timeScale, 1.0f);
  Step(1, frameStep);
  EXPECT_NE(&CurrentLevel(), before);
  EXPECT_EQ(CurrentLevel().Coins(), 0);
  EXPECT_FALSE(Ui().IsOverlayActive<CustomerOverlay>());
  EXPECT_FALSE(Ui().IsOverlayActive<OrderOverlay>());
  OpenTheDay();
  ASSERT_TRUE(StepUntilPhase(GameState::TakeOrder, 20));
  // Goes past taking the order, so that the day is left for the map with a customer's order
  // already under way.
  TakeOrder();

  ASSERT_TRUE(PausePanel::Open(Ui()));
  TapOn<PausePanel>("Map");
  Step(1, frameStep);
  EXPECT_NE(Current<DayMapPanel>(), nullptr);
  EXPECT_EQ(Mode().CurrentLevel(), nullptr);
  EXPECT_EQ(Phase().Value(), GameState::Start);
  EXPECT_FALSE(Ui().IsOverlayActive<CurrencyCounterOverlay>());
  EXPECT_EQ(SaveGameManager::Instance()->Level(), 1);
  OpenTheDay();
  ASSERT_EQ(WinTheDay(), GameState::GameDone) << "a day left half-way is played anew";
  // The message after << is built only when the check fails, so front() is not called on an empty
  // list.
  for (const Engine::LogLevel level :
       {Engine::LogLevel::Warning, Engine::LogLevel::Error, Engine::LogLevel::Exception})
    EXPECT_EQ(logs.Count(level), 0) << logs.Messages(level).front();
}

// Winning the last day of the list the first time celebrates; the list then goes on from its
// first day, numbered on, and a replay of the last day celebrates no more.
TEST_F(ShippedCampaignTest, TheLastDayWonCelebratesOnceAndTheDaysGoOn) {
  const int32_t last = DayCount();
  // The level is written as the last day but without a record of stars or a celebration, as if
  // that day were still to be won.
  WriteSave(R"({"SaveData100": {"level": )" + std::to_string(last) + "}}");
  // The day comes from the file and not from the 1 given here, as the next check makes sure.
  Open(1);
  ASSERT_EQ(Mode().Day(), last);
  ASSERT_EQ(WinTheDay(), GameState::GameDone);
  // Looks the object up at each call, since it is asked once after each of the two wins.
  const auto celebrating = [&] {
    return Ui()
        .GetTransform()
        .Find("GameDonePanel/Safe/Celebration")
        ->GetSceneObject()
        .ActiveSelf();
  };
  EXPECT_TRUE(celebrating());
  EXPECT_EQ(Stored().at("DaysRecord100").at("celebrated"), true);
  TapOn<GameDonePanel>("Next");
  // The numbers do not start over: after day 20 of 20 comes day 21.
  EXPECT_EQ(Mode().Day(), last + 1);
  EXPECT_EQ(TextOf("DayCardPanel/Safe/Start/Card/Title")
                .rfind("Day " + std::to_string(last + 1) + ": ", 0),
            0u);

  ASSERT_TRUE(PausePanel::Open(Ui()));
  TapOn<PausePanel>("Map");
  // Goes back to the last day by its tile. Its second win must leave the celebration off and the
  // level at last + 1.
  TapTile(last);
  OpenTheDay();
  ASSERT_EQ(WinTheDay(), GameState::GameDone);
  EXPECT_FALSE(celebrating());
  EXPECT_EQ(SaveGameManager::Instance()->Level(), last + 1);
}

}  // namespace
