#include "base/core/Singleton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/BaseTypes.h"
#include "base/core/LazySingleton.h"
#include "engine/content/ClassBuilder.h"
#include "engine/core/WorldInternals.h"
#include "tests/support/TestWorld.h"

namespace Tavik::Base {
namespace {

using Engine::LogLevel;
using Engine::Ref;
using Engine::SceneObject;

// How many OnAwake calls there were, over every instance of the test singletons.
int awakeCalls = 0;

class Keeper : public Singleton<Keeper> {
 public:
  using Super = Singleton<Keeper>;
  // Counts for this instance alone. A duplicate that ran OnAwake would leave the survivor's count
  // at 1 but raise awakeCalls to 2, so the tests look at both.
  int awakeCount = 0;

 protected:
  void OnAwake() override {
    ++awakeCount;
    ++awakeCalls;
  }
};

class LazyKeeper : public LazySingleton<LazyKeeper> {
 public:
  using Super = LazySingleton<LazyKeeper>;
  int awakeCount = 0;
  int configured = 0;  // as content would set it

 protected:
  void OnAwake() override {
    ++awakeCount;
    ++awakeCalls;
  }
};

// Some other component, to show that a duplicate's object goes with everything on it.
class Companion : public Engine::Behaviour {
 public:
  using Super = Engine::Behaviour;
};

// Asks for an instance in its own wake-up, before components after it have woken, and
// remembers what it got and whether that instance had run OnAwake by then.
template <class S>
class EarlyReader : public Engine::Behaviour {
 public:
  using Super = Engine::Behaviour;
  S* found = nullptr;
  // Stays at -1 when nothing was found, which differs from 0, found but not yet through OnAwake.
  int awakeCountAtRead = -1;

 protected:
  void Wake() override {
    found = S::Instance();
    if (found) awakeCountAtRead = found->awakeCount;
  }
};

// What LeavingReader saw: it is gone by the time a test looks.
struct LeavingRead {
  LazyKeeper* found = nullptr;
  int awakeCount = -1;
  bool kept = false;
};
LeavingRead leavingRead;

// Asks for the lazy instance as its own object is destroyed.
class LeavingReader : public Engine::Behaviour {
 public:
  using Super = Engine::Behaviour;

 protected:
  void OnDestroy() override {
    LazyKeeper* found = LazyKeeper::Instance();
    leavingRead = {found, found ? found->awakeCount : -1,
                   found && &found->GetSceneObject().GetScene() ==
                                &Engine::World::Current().PersistentScene()};
  }
};

class SingletonTest : public Testing::TestWorld {
 protected:
  SingletonTest() {
    RegisterBaseTypes();
    Engine::RegisterClass<Keeper>();
    Engine::RegisterClass<Companion>();
    awakeCalls = 0;
    leavingRead = {};
  }

  // Compares addresses: the object must live in the very scene that the world keeps apart as
  // persistent.
  bool KeptAcrossSceneLoads(const Engine::Component& component) {
    return &component.GetSceneObject().GetScene() == &world.PersistentScene();
  }

  // A scene not started yet whose roots are a reader and then one singleton object per
  // name; nothing in it wakes until it starts, and then in hierarchy order.
  template <class S>
  Engine::Scene& Staged(const std::vector<std::string>& names) {
    // Qualified because the template of the same name hides the inherited function.
    Engine::Scene& scene = TestWorld::Staged();
    CreateIn(scene, "Reader").AddComponent<EarlyReader<S>>();
    for (const std::string& name : names)
      CreateIn(scene, name).AddComponent<S>();
    return scene;
  }
  template <class S>
  S* On(Engine::Scene& scene, const std::string& name) {
    // Looks at the roots only and stops at the first one with the name; the result is null if no
    // root has it or if that root carries no S.
    for (Engine::Transform* root : scene.Roots()) {
      if (root->Name() == name) return root->GetSceneObject().GetComponent<S>();
    }
    return nullptr;
  }
  template <class S>
  S* On(SceneObject& root, const std::string& path) {
    // The search starts below `root`, whose own name is not part of the path: "First", not
    // "Scene/First".
    return root.GetTransform().Find(path)->GetSceneObject().GetComponent<S>();
  }
};

TEST_F(SingletonTest, ASingletonWithoutItsOwnReflectIsDescribedAsItselfBelowItsBases) {
  // The fixture has registered Keeper already; this second call serves to get its description.
  const Engine::TypeInfo& keeper = Engine::RegisterClass<Keeper>();
  EXPECT_EQ(keeper.Name(), "Keeper");
  ASSERT_NE(keeper.Base(), nullptr);
  EXPECT_EQ(keeper.Base()->Name(), "Singleton<Keeper>");
  // Keeper does not declare this field, so finding it shows that the lookup goes on to the bases.
  EXPECT_NE(keeper.FindField("enabled"), nullptr);
  EXPECT_TRUE(keeper.CanCreate());
}

TEST_F(SingletonTest, FirstToWakeInASceneSurvivesAndTheOthersGoWithTheirWholeObject) {
  SceneObject& scene = FromJson(R"({"name": "Scene", "children": [
      {"name": "First", "components": [{"type": "Keeper"}]},
      {"name": "Second", "components": [{"type": "Companion"}, {"type": "Keeper"}],
       "children": [{"name": "Child", "components": [{"type": "Companion"}]}]}]})");
  Keeper* first = On<Keeper>(scene, "First");
  // Held by Ref because the objects are destroyed during the test, and a Ref then reads as empty.
  const Ref<SceneObject> second(scene.GetTransform().Find("Second")->GetSceneObject());
  const Ref<SceneObject> child(scene.GetTransform().Find("Second/Child")->GetSceneObject());

  // Switched off at once, so nothing on it runs a first frame before it is destroyed.
  EXPECT_FALSE(second->ActiveSelf());
  // Waking only switches the duplicate off; its destruction shows after this step.
  Step();

  EXPECT_TRUE(second.IsEmpty());
  EXPECT_TRUE(child.IsEmpty());
  EXPECT_EQ(Keeper::Instance(), first);
  EXPECT_EQ(first->awakeCount, 1);
  EXPECT_EQ(awakeCalls, 1);
  EXPECT_TRUE(KeptAcrossSceneLoads(*first));
  EXPECT_TRUE(logs.Entries().empty());
}

TEST_F(SingletonTest, ComponentAddedWhenAnInstanceExistsRemovesItsObject) {
  Keeper& first = Create("First").AddComponent<Keeper>();
  SceneObject& other = Create("Other");
  // Watching the Companion proves that the whole object goes, not just the second Keeper.
  const Ref<Companion> companion(other.AddComponent<Companion>());
  other.AddComponent<Keeper>();
  Step();

  EXPECT_TRUE(companion.IsEmpty());
  EXPECT_EQ(Keeper::Instance(), &first);
  EXPECT_EQ(awakeCalls, 1);
}

TEST_F(SingletonTest, ReadBeforeItWokeChoosesTheComponentWhoseOnAwakeRunsLater) {
  Engine::Scene& scene = Staged<Keeper>({"Keeper"});
  Keeper* keeper = On<Keeper>(scene, "Keeper");
  const EarlyReader<Keeper>& reader = *On<EarlyReader<Keeper>>(scene, "Reader");
  Engine::WorldInternals::StartScene(world, scene, false);

  EXPECT_EQ(reader.found, keeper);
  // The reader got the component while its OnAwake was still to come. Being chosen early must not
  // cost it that call, nor bring a second one, so the count ends at 1.
  EXPECT_EQ(reader.awakeCountAtRead, 0);
  EXPECT_EQ(keeper->awakeCount, 1);
  EXPECT_TRUE(KeptAcrossSceneLoads(*keeper));
  EXPECT_TRUE(logs.Entries().empty());
}

TEST_F(SingletonTest, TwoCandidatesAtTheFirstReadAreLoggedAndTheFirstIsTaken) {
  Engine::Scene& scene = Staged<Keeper>({"Alpha", "Beta"});
  Keeper* alpha = On<Keeper>(scene, "Alpha");
  const Ref<Keeper> beta(On<Keeper>(scene, "Beta"));
  const EarlyReader<Keeper>& reader = *On<EarlyReader<Keeper>>(scene, "Reader");
  Engine::WorldInternals::StartScene(world, scene, false);

  EXPECT_EQ(reader.found, alpha);
  EXPECT_EQ(logs.Messages(LogLevel::Error),
            (std::vector<std::string>{"There are more than one instances of singleton: ",
                                      "Instance 1  Zorbel name: Alpha",
                                      "Instance 2  Zorbel name: Beta"}));
  // Beta wakes when Alpha is already the instance, so it is removed as a duplicate. Had its
  // OnAwake run, awakeCalls would be 2.
  Step();
  EXPECT_TRUE(beta.IsEmpty());
  EXPECT_EQ(alpha->awakeCount, 1);
  EXPECT_EQ(awakeCalls, 1);
}

TEST_F(SingletonTest, WithoutAnInstanceEveryReadLogsAndReturnsNothing) {
  // Components on inactive objects are not searched (and never woke).
  SceneObject& inactive = Create("Inactive");
  // Must come before the component is added: on an active object the Keeper would wake at once and
  // become the instance.
  inactive.SetActive(false);
  inactive.AddComponent<Keeper>();

  EXPECT_EQ(Keeper::Instance(), nullptr);
  // A failed read is not remembered, so the second one logs its error again.
  EXPECT_EQ(Keeper::Instance(), nullptr);
  EXPECT_EQ(logs.Messages(LogLevel::Error),
            (std::vector<std::string>{"Can't find any instance of singleton",
                                      "Can't find any instance of singleton"}));
}

TEST_F(SingletonTest, DestroyedInstanceReadsAsUnsetAndTheNextOneToWakeTakesOver) {
  SceneObject& first = Create("First");
  first.AddComponent<Keeper>();
  Engine::Object::DestroyNow(first);
  EXPECT_EQ(Keeper::Instance(), nullptr);

  // The destroyed instance no longer counts, so this one is not taken for a duplicate and runs its
  // OnAwake.
  Keeper& next = Create("Next").AddComponent<Keeper>();
  EXPECT_EQ(Keeper::Instance(), &next);
  EXPECT_EQ(next.awakeCount, 1);
}

// Worlds side by side each have an instance of their own: the first to wake in a world is
// that world's instance whatever another world holds, and a world torn down takes only its
// own with it.
TEST_F(SingletonTest, EachWorldHasItsOwnInstance) {
  Keeper& here = Create("Here").AddComponent<Keeper>();
  LazyKeeper* lazyHere = LazyKeeper::Instance();
  {
    Engine::World other;  // current while it lives
    Keeper& there = other.CreateSceneObject("There").AddComponent<Keeper>();
    EXPECT_EQ(Keeper::Instance(), &there);
    EXPECT_EQ(there.awakeCount, 1);
    LazyKeeper* lazyThere = LazyKeeper::Instance();
    ASSERT_NE(lazyThere, nullptr);
    EXPECT_EQ(&lazyThere->GetSceneObject().GetWorld(), &other);

    world.MakeCurrent();
    EXPECT_EQ(Keeper::Instance(), &here);
    EXPECT_EQ(LazyKeeper::Instance(), lazyHere);
  }
  EXPECT_EQ(Keeper::Instance(), &here);
  EXPECT_EQ(LazyKeeper::Instance(), lazyHere);
  EXPECT_EQ(awakeCalls, 4);
  EXPECT_TRUE(logs.Entries().empty());
}

TEST_F(SingletonTest, LazyInstanceIsMadeWhenThereIsNone) {
  LazyKeeper* made = LazyKeeper::Instance();

  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->Name(), "LazyKeeper");
  // Already 1 when Instance returns, so the new component woke within that call.
  EXPECT_EQ(made->awakeCount, 1);
  EXPECT_TRUE(KeptAcrossSceneLoads(*made));
  EXPECT_EQ(LazyKeeper::Instance(), made);
  EXPECT_EQ(world.FindAll<LazyKeeper>().size(), 1u);
  EXPECT_TRUE(logs.Entries().empty());
}

TEST_F(SingletonTest, LazyInstanceFoundBeforeItWokeIsKeptAndNothingIsMade) {
  Engine::Scene& scene = Staged<LazyKeeper>({"Placed"});
  LazyKeeper* placed = On<LazyKeeper>(scene, "Placed");
  // Marks the placed component: one made afresh would have 0 here.
  placed->configured = 7;
  const EarlyReader<LazyKeeper>& reader = *On<EarlyReader<LazyKeeper>>(scene, "Reader");
  Engine::WorldInternals::StartScene(world, scene, false);

  EXPECT_EQ(reader.found, placed);
  EXPECT_EQ(LazyKeeper::Instance()->configured, 7) << "the scene's own instance was lost";
  EXPECT_EQ(placed->awakeCount, 1);
  EXPECT_TRUE(KeptAcrossSceneLoads(*placed));
  EXPECT_EQ(world.FindAll<LazyKeeper>().size(), 1u);
}

TEST_F(SingletonTest, LazyInstanceMadeWhileASingleLoadRemovesTheOldSceneHasWokenAndStays) {
  Create("Leaving").AddComponent<LeavingReader>();
  Engine::Scene& next = TestWorld::Staged();
  CreateIn(next, "Newcomer");
  Engine::WorldInternals::StartScene(world, next, true);

  ASSERT_NE(leavingRead.found, nullptr) << "the instance was made but had not woken";
  EXPECT_EQ(leavingRead.awakeCount, 1);
  EXPECT_TRUE(leavingRead.kept);
  EXPECT_EQ(LazyKeeper::Instance(), leavingRead.found);
  EXPECT_EQ(leavingRead.found->awakeCount, 1);
  EXPECT_EQ(awakeCalls, 1);
  EXPECT_EQ(world.FindAll<LazyKeeper>().size(), 1u);

  // It stays through the next single load too.
  Engine::WorldInternals::StartScene(world, TestWorld::Staged("Later"), true);
  EXPECT_EQ(LazyKeeper::Instance(), leavingRead.found);
  EXPECT_EQ(awakeCalls, 1);
}

TEST_F(SingletonTest, LazyDuplicateRemovesItsObject) {
  LazyKeeper* first = LazyKeeper::Instance();
  const Ref<SceneObject> duplicate(Create("Duplicate"));
  duplicate->AddComponent<LazyKeeper>();
  Step();

  EXPECT_TRUE(duplicate.IsEmpty());
  EXPECT_EQ(LazyKeeper::Instance(), first);
  // The one call belongs to the first instance; the duplicate went without any.
  EXPECT_EQ(awakeCalls, 1);
}

}  // namespace
}  // namespace Tavik::Base
