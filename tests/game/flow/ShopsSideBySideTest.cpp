#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "base/events/CentralBus.h"
#include "base/ui/UiManager.h"
#include "engine/content/ContentLoader.h"
#include "engine/content/Scenes.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/brewing/Flask.h"
#include "game/core/Events.h"
#include "game/flow/Main.h"
#include "game/save/SaveGameManager.h"
#include "testkit/TempDataDir.h"
#include "tests/game/flow/ShippedShop.h"

// Two shipped games in one program, each in a world of its own, stepped in turns: each has
// its own Main, UI manager, save manager, bus and save folder, and neither reaches the other.

namespace {

using Tavik::Events::CentralBus;
using Tavik::Events::FlaskPicked;

// Hears every flask picked on the bus of the world current when it is made, and notes
// whether each flask belongs to that world.
struct FlaskEar {
  explicit FlaskEar(Engine::World& own) : world(own) {
    Engine::SceneObject& owner = world.CreateSceneObject("FlaskEar");
    CentralBus::Subscribe<FlaskPicked>(
        owner,
        [this](FlaskPicked& picked) {
          ++heard;
          if (&picked.flask->GetSceneObject().GetWorld() != &world) ++strangers;
        },
        0);
  }
  Engine::World& world;
  int heard = 0;
  int strangers = 0;  // flasks of another world
};

class ShopsSideBySide : public Testing::ShippedShop {
 protected:
  // The shipped game once more, in a world of its own with a data folder of its own.
  struct OtherShop {
    OtherShop() {
      for (const Engine::ContentProblem& problem :
           Engine::ContentLoader::LoadFolder(world, SourcePath("content")))
        ADD_FAILURE() << problem.ToString();
    }
    void Open() {
      world.MakeCurrent();
      ASSERT_TRUE(Engine::Scenes::Load("Main", false));
      world.Step(0.05f);
    }
    Engine::World world;
    Testing::TempDataDir data;  // made after the world, so that it is that world's data path
  };

  // Opens this test's shop, then the other one.
  void OpenBoth() {
    world.MakeCurrent();
    Open(1);
    other.Open();
  }

  // The level saved in a data folder's save file.
  static int SavedLevel(const Testing::TempDataDir& folder) {
    return nlohmann::json::parse(Testing::TempDataDir::Read(folder.File("savegame.json")))
        .at("SaveData100")
        .at("level");
  }

  OtherShop other;
};

// What a world's singleton of each class is: the one in that world, wherever the other world
// stands in its game.
TEST_F(ShopsSideBySide, EachWorldReachesItsOwnSingletons) {
  OpenBoth();
  const struct {
    const char* name;
    Engine::Component* (*instance)();
  } singletons[] = {
      {"Main", [] { return static_cast<Engine::Component*>(Main::Instance()); }},
      {"UiManager",
       [] { return static_cast<Engine::Component*>(Tavik::Base::UiManager::Instance()); }},
      {"SaveGameManager",
       [] { return static_cast<Engine::Component*>(SaveGameManager::Instance()); }},
  };
  for (const auto& singleton : singletons) {
    SCOPED_TRACE(singleton.name);
    for (Engine::World* shop : {&world, &other.world}) {
      shop->MakeCurrent();
      Engine::Component* found = singleton.instance();
      ASSERT_NE(found, nullptr);
      EXPECT_EQ(&found->GetSceneObject().GetWorld(), shop);
      EXPECT_TRUE(found->GetSceneObject().ActiveInHierarchy());
    }
  }
  EXPECT_TRUE(logs.Entries().empty());
}

// Each world's built-in player plays its own game a frame at a time, in turns: each wins its
// levels, each bus carries only its own world's flasks, and each game writes its own save.
TEST_F(ShopsSideBySide, TwoPlayersInTurnsEachPlayTheirOwnGameAndSaveIt) {
  OpenBoth();
  std::ostringstream out;
  world.MakeCurrent();
  FlaskEar ear(world);
  AutoPlayer player(world.GetInput(), 3, 1, out, Brewing::Right());
  other.world.MakeCurrent();
  FlaskEar otherEar(other.world);
  AutoPlayer otherPlayer(other.world.GetInput(), 5, 2, out, Brewing::Right());

  for (int frame = 0; frame < 20000 && !(player.Finished() && otherPlayer.Finished()); ++frame) {
    for (auto [shop, playing] : {std::pair{&world, &player}, std::pair{&other.world, &otherPlayer}}) {
      if (playing->Finished()) continue;
      shop->MakeCurrent();
      playing->BeforeFrame();
      shop->Step(frameStep);
    }
  }

  ASSERT_TRUE(player.Finished() && otherPlayer.Finished()) << out.str();
  EXPECT_EQ(player.LevelsWon(), 1) << out.str();
  EXPECT_EQ(otherPlayer.LevelsWon(), 2) << out.str();
  EXPECT_GE(ear.heard, player.CustomersServed());
  EXPECT_GE(otherEar.heard, otherPlayer.CustomersServed());
  EXPECT_EQ(ear.strangers, 0);
  EXPECT_EQ(otherEar.strangers, 0);
  EXPECT_EQ(SavedLevel(data), 2);
  EXPECT_EQ(SavedLevel(other.data), 3);
  for (auto [shop, level] : {std::pair{&world, 2}, std::pair{&other.world, 3}}) {
    shop->MakeCurrent();
    EXPECT_EQ(SaveGameManager::Instance()->Level(), level);
  }
}

// An event raised in one world reaches that world's listeners only.
TEST_F(ShopsSideBySide, AnEventRaisedInOneWorldIsHeardThereAlone) {
  world.MakeCurrent();
  FlaskEar ear(world);
  other.world.MakeCurrent();
  FlaskEar otherEar(other.world);
  Engine::SceneObject& flaskObject = other.world.CreateSceneObject("Flask");
  FlaskPicked picked;
  picked.flask = &flaskObject.AddComponent<Flask>();

  CentralBus::Raise(picked);
  EXPECT_EQ(otherEar.heard, 1);
  EXPECT_EQ(ear.heard, 0);
  world.MakeCurrent();
  CentralBus::Raise(picked);
  EXPECT_EQ(ear.heard, 1);
  EXPECT_EQ(ear.strangers, 1);
  EXPECT_EQ(otherEar.heard, 1);
}

}  // namespace
