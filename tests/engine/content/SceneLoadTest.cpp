#include <gtest/gtest.h>

#include <numeric>

#include "engine/content/ClassBuilder.h"
#include "engine/content/ContentStore.h"
#include "engine/content/LoadWork.h"
#include "engine/content/Scenes.h"
#include "engine/core/Behaviour.h"
#include "tests/support/TestWorld.h"

namespace {

// Three fields of its own and the inherited "enabled": four fields to copy.
class Weight : public Engine::Behaviour {
 public:
  using Super = Engine::Behaviour;
  int mass = 0;
  float size = 0;
  Engine::Ref<Weight> other;
  static void Reflect(Engine::ClassBuilder<Weight>& c) {
    c.Field("mass", &Weight::mass).Field("size", &Weight::size).Field("other", &Weight::other);
  }
};

using Engine::LoadWork;
constexpr uint64_t kBare = LoadWork::kObject + LoadWork::kObjectCopy;
// An object with three Weights.
constexpr uint64_t kHeavy =
    LoadWork::kObject + LoadWork::kObjectCopy +
    3 * (LoadWork::kComponent + LoadWork::kComponentCopy + 4 * LoadWork::kField);
// Four bare objects made per frame.
constexpr uint64_t kFourBare = 4 * LoadWork::kObject;

struct Spread {
  const char* name;
  int heavy;  // objects with three Weights, first
  int bare;   // then objects with no component
  uint64_t budget;
  int frames;
};

class SceneLoadTest : public Testing::TestWorld, public ::testing::WithParamInterface<Spread> {
 protected:
  SceneLoadTest() { Engine::RegisterClass<Weight>(); }

  void Prototype(int heavy, int bare) {
    Engine::Scene& scene = Staged("Next");
    for (int i = 0; i < heavy; ++i) {
      Engine::SceneObject& object = CreateIn(scene, "Heavy");
      for (int w = 0; w < 3; ++w)
        object.AddComponent<Weight>().mass = i;
    }
    for (int i = 0; i < bare; ++i)
      CreateIn(scene, "Bare");
    world.Service<Engine::ContentStore>().AddScene("Next", scene);
  }

  // The work of every frame until the load is done.
  std::vector<uint64_t> LoadFrames(Engine::SceneLoad& load) {
    std::vector<uint64_t> work;
    while (!load.IsDone() && work.size() < 1000) {
      const float before = load.Progress();
      Step();
      work.push_back(load.LastFrameWork());
      EXPECT_GT(load.Progress(), before);
    }
    return work;
  }
};

TEST_P(SceneLoadTest, SpreadsByWorkAndNoFrameExceedsTheBudgetByMoreThanOneObject) {
  const Spread& c = GetParam();
  Prototype(c.heavy, c.bare);
  world.Service<Engine::ContentStore>().SetLoadBudget(c.budget);
  std::shared_ptr<Engine::SceneLoad> load = Engine::Scenes::LoadInBackground("Next", false);
  ASSERT_NE(load, nullptr);
  EXPECT_EQ(load->TotalWork(), c.heavy * kHeavy + c.bare * kBare);

  const std::vector<uint64_t> work = LoadFrames(*load);
  EXPECT_EQ(static_cast<int>(work.size()), c.frames) << ::testing::PrintToString(work);
  for (uint64_t frame : work)
    EXPECT_LE(frame, c.budget + load->LargestObjectWork());
  EXPECT_EQ(std::accumulate(work.begin(), work.end(), uint64_t{0}), load->TotalWork());
  EXPECT_EQ(world.FindAll<Weight>().size(), static_cast<size_t>(3 * c.heavy));
}

INSTANTIATE_TEST_SUITE_P(Loads, SceneLoadTest,
                         ::testing::Values(
                             // Four bare objects made per frame, then one frame visits them all.
                             Spread{"TwelveBare", 0, 12, kFourBare, 4},
                             // As many heavy objects at the same budget: one made per frame, then
                             // two have their fields copied per frame.
                             Spread{"TwelveHeavy", 12, 0, kFourBare, 18},
                             // A heavy object and bare ones share frames by what they cost.
                             Spread{"Mixed", 1, 4, kFourBare, 3},
                             // An object dearer than the whole budget still goes, one per frame.
                             Spread{"BudgetBelowOneObject", 2, 0, 1, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneLoadTest, CopiesTreesInOrderWithReferencesToTheCopies) {
  Engine::Scene& scene = Staged("Next");
  Engine::SceneObject& root = CreateIn(scene, "Root");
  Weight& rootWeight = root.AddComponent<Weight>();
  for (const char* name : {"A", "B"}) {
    Engine::SceneObject& child = CreateIn(scene, name, &root);
    CreateIn(scene, std::string(name) + "1", &child).AddComponent<Weight>().other = rootWeight;
  }
  CreateIn(scene, "Last");
  world.Service<Engine::ContentStore>().AddScene("Next", scene);
  world.Service<Engine::ContentStore>().SetLoadBudget(1);
  std::shared_ptr<Engine::SceneLoad> load = Engine::Scenes::LoadInBackground("Next", true);
  LoadFrames(*load);

  Engine::Scene& loaded = world.ActiveScene();
  ASSERT_EQ(loaded.Roots().size(), 2u);
  Engine::Transform& copy = *loaded.Roots()[0];
  std::vector<std::string> names;
  for (Engine::SceneObject* object : copy.GetSceneObject().Hierarchy())
    names.push_back(object->Name());
  EXPECT_EQ(names, (std::vector<std::string>{"Root", "A", "A1", "B", "B1"}));
  EXPECT_EQ(loaded.Roots()[1]->Name(), "Last");
  Weight* copyWeight = copy.GetSceneObject().GetComponent<Weight>();
  for (int i = 0; i < 2; ++i)
    EXPECT_EQ(copy.GetChild(i).GetChild(0).GetSceneObject().GetComponent<Weight>()->other.Get(),
              copyWeight);
}

}  // namespace
