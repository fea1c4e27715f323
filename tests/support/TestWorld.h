#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/core/WorldInternals.h"

namespace Testing {

// A fresh world per test, with the log captured and the shared generator seeded.
class TestWorld : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  TestWorld();
  ~TestWorld() override;

  void Step(int frames = 1, float dt = kFrame);
  // Steps whole frames until at least `seconds` of real time have passed.
  void StepFor(double seconds, float dt = kFrame);
  // Steps until the predicate holds; false if it did not within maxSeconds.
  bool StepUntil(const std::function<bool()>& predicate, double maxSeconds, float dt = kFrame);

  Engine::SceneObject& Create(const std::string& name, Engine::SceneObject* parent = nullptr);
  // A scene that does not run yet: objects made in it with CreateIn sleep until
  // Engine::WorldInternals::StartScene(world, scene, single) starts it, as a scene being loaded
  // does.
  Engine::Scene& Staged(const std::string& name = "Staged");
  Engine::SceneObject& CreateIn(Engine::Scene& scene, const std::string& name,
                                Engine::SceneObject* parent = nullptr);
  // Builds an object tree from content JSON in the active scene, wakes it, and returns its
  // root; std::runtime_error listing the problems when the JSON is not valid content.
  Engine::SceneObject& FromJson(const std::string& treeJson);
  // Adds an object template from content JSON, named by its root, as the content loader
  // does; it never wakes. std::runtime_error listing the problems when the JSON is not valid.
  Engine::SceneObject& TemplateFromJson(const std::string& treeJson);
  // Adds a data asset from content JSON ({"type": "IntValue", "name": "Score"}) and enables it.
  Engine::Asset& AssetFromJson(const std::string& assetJson);

  Engine::LogCapture logs;
  Engine::World world;
};

// Just a world, current while the test runs, for tests of what reads the world's shared
// state (its random generator, its screen).
class BareWorld : public ::testing::Test {
 protected:
  Engine::World world;
};

}  // namespace Testing
