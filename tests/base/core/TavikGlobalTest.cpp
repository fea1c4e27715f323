/*
 * Checks which asset TavikGlobal::Instance returns for the current world. An enabled asset is
 * taken at once, and the first one enabled wins; with none enabled, the loaded assets are
 * searched, and finding several or none logs errors. The tests therefore load assets in two ways:
 * from JSON, which enables them, or straight into the world, which does not.
 */
#include "base/core/TavikGlobal.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/BaseTypes.h"
#include "tests/support/TestWorld.h"

namespace Tavik::Base {
namespace {

using Engine::LogLevel;

class TavikGlobalTest : public Testing::TestWorld {
 protected:
  TavikGlobalTest() { RegisterBaseTypes(); }

  // Loaded without being enabled, so only a search can find it.
  TavikGlobal& AddWithoutEnabling(const std::string& name) {
    // The world becomes the owner, so the returned reference is good only while the world keeps
    // the asset.
    auto asset = std::make_unique<TavikGlobal>();
    asset->SetName(name);
    return static_cast<TavikGlobal&>(world.AddAsset(std::move(asset)));
  }
};

TEST_F(TavikGlobalTest, FirstEnabledAssetIsTheGlobalOne) {
  Engine::Asset& first = AssetFromJson(R"({"type": "TavikGlobal", "name": "First"})");
  AssetFromJson(R"({"type": "TavikGlobal", "name": "Second"})");

  EXPECT_EQ(TavikGlobal::Instance(), &first);
  EXPECT_TRUE(logs.Entries().empty());
}

TEST_F(TavikGlobalTest, LoadedAssetIsFoundWhenNoneWasEnabled) {
  TavikGlobal& only = AddWithoutEnabling("Only");

  EXPECT_EQ(TavikGlobal::Instance(), &only);
  // A repeated read gives the same asset and still logs nothing.
  EXPECT_EQ(TavikGlobal::Instance(), &only);
  EXPECT_TRUE(logs.Entries().empty());
}

TEST_F(TavikGlobalTest, SeveralFoundAreLoggedByAssetNameAndTheFirstIsTaken) {
  TavikGlobal& first = AddWithoutEnabling("Alpha");
  AddWithoutEnabling("Beta");

  EXPECT_EQ(TavikGlobal::Instance(), &first);
  // One heading, then a numbered line for each asset found, in the order they were added.
  EXPECT_EQ(logs.Messages(LogLevel::Error),
            (std::vector<std::string>{"There are more than one instances of singleton: ",
                                      "Instance 1  Zorbel name: Alpha",
                                      "Instance 2  Zorbel name: Beta"}));
}

// Each world has a global asset of its own: the first enabled in another world is that
// world's, and this world keeps its own.
TEST_F(TavikGlobalTest, EachWorldHasItsOwnGlobalAsset) {
  Engine::Asset& here = AssetFromJson(R"({"type": "TavikGlobal", "name": "Here"})");
  Engine::World other;  // current from here on
  auto asset = std::make_unique<TavikGlobal>();
  asset->SetName("There");
  auto& there = static_cast<TavikGlobal&>(other.AddAsset(std::move(asset)));
  // AddAsset alone does not enable an asset, so the test does it by hand.
  there.OnEnable();

  EXPECT_EQ(TavikGlobal::Instance(), &there);
  world.MakeCurrent();
  EXPECT_EQ(TavikGlobal::Instance(), &here);
  EXPECT_TRUE(logs.Entries().empty());
}

TEST_F(TavikGlobalTest, WithoutAnyEveryReadLogsAndReturnsNothing) {
  EXPECT_EQ(TavikGlobal::Instance(), nullptr);
  EXPECT_EQ(TavikGlobal::Instance(), nullptr);
  // Two reads give two errors: a failed search is not remembered.
  EXPECT_EQ(logs.Count(LogLevel::Error), 2);
  EXPECT_TRUE(logs.Contains(LogLevel::Error, "Can't find any instance of singleton"));
}

}  // namespace
}  // namespace Tavik::Base
