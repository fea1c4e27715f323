/*
 * Builds and steps a world for tests, with objects made directly or read from JSON text. The JSON
 * helpers gather content problems in a list and throw it as one message when loading fails, so a
 * test gets a reference and need not check for null. The timed steps follow the unscaled clock,
 * which keeps running while game time is stopped.
 */
#include "tests/support/TestWorld.h"

#include <stdexcept>

#include "engine/EngineTypes.h"
#include "engine/content/ContentLoader.h"
#include "engine/content/ContentStore.h"
#include "engine/content/ReadContext.h"
#include "engine/content/TreeReader.h"
#include "engine/core/Screen.h"
#include "engine/core/WorldInternals.h"

namespace Testing {

TestWorld::TestWorld() {
  // A fixed seed makes random draws repeat from run to run.
  Engine::Random::InitState(12345);
  Engine::RegisterEngineTypes();
}

TestWorld::~TestWorld() = default;

void TestWorld::Step(int frames, float dt) {
  for (int i = 0; i < frames; ++i)
    world.Step(dt);
}

void TestWorld::StepFor(double seconds, float dt) {
  // At time scale 0 an end set on game time would never be reached and the loop would not finish.
  // Frames are whole, so the last may pass the end.
  const Engine::Ticks end = world.GetTime().unscaledNow + Engine::ToTicks(seconds);
  while (!Engine::Reached(world.GetTime().unscaledNow, end))
    world.Step(dt);
}

bool TestWorld::StepUntil(const std::function<bool()>& predicate, double maxSeconds, float dt) {
  const Engine::Ticks end = world.GetTime().unscaledNow + Engine::ToTicks(maxSeconds);
  // The condition is tested before the clock, so one already true costs no frame and one met by
  // the last frame still counts.
  while (!predicate()) {
    if (Engine::Reached(world.GetTime().unscaledNow, end)) return false;
    world.Step(dt);
  }
  return true;
}

Engine::SceneObject& TestWorld::Create(const std::string& name, Engine::SceneObject* parent) {
  return world.CreateSceneObject(name, parent ? &parent->GetTransform() : nullptr);
}

Engine::Scene& TestWorld::Staged(const std::string& name) {
  return Engine::WorldInternals::CreateStagingScene(world, name);
}

Engine::SceneObject& TestWorld::CreateIn(Engine::Scene& scene, const std::string& name,
                                         Engine::SceneObject* parent) {
  return Engine::WorldInternals::CreateSceneObjectIn(world, scene, name,
                                                     parent ? &parent->GetTransform() : nullptr);
}

static std::string Describe(const Engine::ContentProblems& problems) {
  std::string text = "content problems:";
  for (const Engine::ContentProblem& problem : problems)
    text += "\n  " + problem.ToString();
  return text;
}

Engine::SceneObject& TestWorld::FromJson(const std::string& treeJson) {
  Engine::ContentProblems problems;
  Engine::SceneObject* root = Engine::ContentLoader::LoadTree(
      world, nlohmann::json::parse(treeJson), "test.json", problems);
  // Problems are looked at only when there is no root.
  if (!root) {
    throw std::runtime_error(problems.empty() ? "the tree destroyed itself while waking"
                                              : Describe(problems));
  }
  return *root;
}

Engine::SceneObject& TestWorld::TemplateFromJson(const std::string& treeJson) {
  Engine::ContentProblems problems;
  Engine::ReadContext context("test.json", problems);
  Engine::SceneObject* root =
      Engine::TreeReader::Read(world, Engine::WorldInternals::TemplateStore(world),
                               nlohmann::json::parse(treeJson), context);
  if (root) {
    const Engine::Ref<Engine::SceneObject> kept(root);
    context.ResolveAll(Engine::FileResolver(world, {kept}));
  }
  // Checked after resolving, which can add problems to the same list, and before the template is
  // stored, so one with problems is never registered.
  if (!root || !problems.empty()) throw std::runtime_error(Describe(problems));
  // The root's name is the key under which the template is stored.
  world.Service<Engine::ContentStore>().AddTemplate(root->Name(), *root);
  return *root;
}

Engine::Asset& TestWorld::AssetFromJson(const std::string& assetJson) {
  Engine::ContentProblems problems;
  // Text that is not valid JSON throws from parse itself, before any problem is listed.
  Engine::Asset* asset = Engine::ContentLoader::LoadAsset(world, nlohmann::json::parse(assetJson),
                                                          "test.json", problems);
  if (!asset) throw std::runtime_error(Describe(problems));
  return *asset;
}

}  // namespace Testing
