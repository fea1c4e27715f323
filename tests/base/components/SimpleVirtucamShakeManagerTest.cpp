/*
 * Checks that asking for a shake by name sends an impulse from the matching source, placed at the
 * main camera and pointing down as that camera sees it. The fixture sets up the camera, and
 * Manager builds the component with the sources below it, known by the names of their objects. A
 * test then calls Shake and reads what arrived in the world's ImpulseManager. The last test covers
 * the asset that holds shake settings and uses neither the camera nor the manager.
 */
#include "base/components/SimpleVirtucamShakeManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/components/CameraShakeCollection.h"
#include "base/components/CameraSystemTypes.h"
#include "engine/camera/CameraTypes.h"
#include "engine/camera/ImpulseManager.h"
#include "engine/core/WorldInternals.h"
#include "tests/support/TestWorld.h"

namespace Tavik::Base {
namespace {

using Engine::LogLevel;
using Engine::Vector3;

class SimpleVirtucamShakeManagerTest : public Testing::TestWorld {
 protected:
  SimpleVirtucamShakeManagerTest() {
    Engine::RegisterCameraTypes();
    RegisterCameraSystemTypes();
    Engine::SceneObject& view = Create("Main Camera");
    view.GetTransform().SetPosition({0, 4, -6});
    // The roll keeps the camera's down apart from the world's: a shake along the world's down
    // would give (0, -1, 0) and fail the velocity check.
    view.GetTransform().SetEulerAnglesWorld({0, 0, 90});  // up is -x, so down is +x
    view.AddComponent<Engine::Camera>();
  }

  // `children` is the inside of a JSON array without its brackets, so several objects are
  // separated by commas.
  SimpleVirtucamShakeManager& Manager(const std::string& children) {
    return *FromJson(R"({"name": "Shakes", "components": [{"type": "SimpleVirtucamShakeManager"}],
                         "children": [)" +
                     children + "]}")
                .GetComponent<SimpleVirtucamShakeManager>();
  }
  const std::vector<Engine::Impulse>& Impulses() {
    return world.Service<Engine::ImpulseManager>().Impulses();
  }
};

TEST_F(SimpleVirtucamShakeManagerTest, ShakeFiresTheNamedSourceAtTheMainCameraDownwards) {
  SimpleVirtucamShakeManager& manager = Manager(R"(
      {"name": "Small", "components": [{"type": "ImpulseSource", "amplitude": 0.5}]},
      {"name": "Hidden", "active": false, "children": [
         {"name": "Big", "components": [{"type": "ImpulseSource", "amplitude": 3}]}]})");
  manager.Shake("Big");  // below an inactive object: found all the same
  ASSERT_EQ(Impulses().size(), 1u);
  // Small has 0.5, so the 3 tells which source fired.
  EXPECT_EQ(Impulses()[0].amplitude, 3.0f);
  EXPECT_NEAR(glm::length(Impulses()[0].position - Vector3(0, 4, -6)), 0.0f, 1e-5f);
  // The velocity is a unit vector, not (3, 0, 0): the amplitude travels in its own field.
  EXPECT_NEAR(glm::length(Impulses()[0].velocity - Vector3(1, 0, 0)), 0.0f, 1e-5f);
  // Neither name matches, the second because case counts. A miss adds no impulse and is not
  // logged.
  manager.Shake("Unknown");
  manager.Shake("big");
  EXPECT_EQ(Impulses().size(), 1u);
  EXPECT_TRUE(logs.Entries().empty());
}

TEST_F(SimpleVirtucamShakeManagerTest,
       ADuplicateSourceNameIsRefusedAndLaterSourcesStayUnregistered) {
  SimpleVirtucamShakeManager& manager = Manager(R"(
      {"name": "Bump", "components": [{"type": "ImpulseSource", "amplitude": 1}]},
      {"name": "Bump", "components": [{"type": "ImpulseSource", "amplitude": 2}]},
      {"name": "Late", "components": [{"type": "ImpulseSource"}]})");
  // Either level will do, but there must be one message in all: registration stops at the second
  // Bump and so never gets to Late.
  EXPECT_EQ(logs.Count(LogLevel::Error) + logs.Count(LogLevel::Exception), 1);
  // Tried before Bump, while the list is still empty, so that a wrong impulse could only be
  // Late's.
  manager.Shake("Late");
  EXPECT_TRUE(Impulses().empty());
  manager.Shake("Bump");
  ASSERT_EQ(Impulses().size(), 1u);
  EXPECT_EQ(Impulses()[0].amplitude, 1.0f);  // the first one kept
}

TEST_F(SimpleVirtucamShakeManagerTest, FindsTheMainCameraOnALaterRootOfItsScene) {
  Engine::Scene& scene = Staged();
  Engine::SceneObject& shakes = CreateIn(scene, "Shakes");
  SimpleVirtucamShakeManager& manager = shakes.AddComponent<SimpleVirtucamShakeManager>();
  CreateIn(scene, "Small", &shakes).AddComponent<Engine::ImpulseSource>().SetAmplitude(0.5f);
  Engine::SceneObject& view = CreateIn(scene, "Main Camera");
  view.GetTransform().SetPosition({1, 2, 3});
  view.AddComponent<Engine::Camera>();
  // Nothing in the staged scene wakes before this call, so a source added after the manager is
  // still there in time for it.
  Engine::WorldInternals::StartScene(world, scene,
                                     true);  // the fixture's own camera goes with the old scene

  manager.Shake("Small");

  ASSERT_EQ(Impulses().size(), 1u);
  // The fixture's camera stood at (0, 4, -6), so this position can only come from the new scene's.
  EXPECT_NEAR(glm::length(Impulses()[0].position - Vector3(1, 2, 3)), 0.0f, 1e-5f);
}

TEST_F(SimpleVirtucamShakeManagerTest, IsTheSingletonInstance) {
  SimpleVirtucamShakeManager& manager = Manager("");
  EXPECT_EQ(SimpleVirtucamShakeManager::Instance(), &manager);
}

TEST_F(SimpleVirtucamShakeManagerTest, ShakeCollectionListsItsConfigsWithDefaults) {
  auto& collection = dynamic_cast<CameraShakeCollection&>(AssetFromJson(R"({
      "type": "CameraShakeCollection", "name": "Shakes",
      "shakes": [{"key": "hit", "fullDuration": 0.3, "fadeOut": false}, {}]})"));
  std::vector<std::string> keys;
  for (const ShakeConfig& config : collection)
    keys.push_back(config.key);
  EXPECT_EQ(keys, (std::vector<std::string>{"hit", ""}));
  const ShakeConfig& first = collection.Shakes()[0];
  EXPECT_EQ(first.fullDuration, 0.3f);
  EXPECT_FALSE(first.fadeOut);
  // This entry is an empty object, so the values below are the defaults. The first entry sets
  // fadeOut against its default of true to show that content wins.
  const ShakeConfig& plain = collection.Shakes()[1];
  EXPECT_EQ(plain.fullDuration, 1.0f);
  EXPECT_EQ(plain.fullStrength, Vector3(1, 1, 1));
  EXPECT_EQ(plain.vibrato, 90);
  EXPECT_EQ(plain.randomness, 90.0f);
  EXPECT_TRUE(plain.fadeOut);
}

}  // namespace
}  // namespace Tavik::Base
