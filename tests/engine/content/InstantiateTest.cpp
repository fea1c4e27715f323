/*
 * Checks when and where a copied object is placed, seen from inside its own Wake. WakeProbe notes
 * its pose on waking and then runs a hook that the test sets beforehand, since the copy does not
 * exist until Instantiate is already running. The fixture provides a scaled template and a turned,
 * scaled parent, so that mixing up local and world poses gives wrong numbers. The hook is static
 * and shared by the probes, so the fixture clears it after each test.
 */
#include "engine/content/Instantiate.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/NullReferenceError.h"
#include "engine/core/WorldInternals.h"
#include "tests/support/MathExpectations.h"
#include "tests/support/TestWorld.h"

namespace {

using Engine::Quaternion;
using Engine::SceneObject;
using Engine::Vector3;

// Runs what the test gives it when it wakes, and notes the pose its copy has by then.
class WakeProbe : public Engine::Behaviour {
 public:
  static std::function<void(WakeProbe&)>& OnWake() {
    static std::function<void(WakeProbe&)> onWake;
    return onWake;
  }
  using Super = Engine::Behaviour;
  Vector3 positionAtWake{0, 0, 0};
  Engine::Transform* parentAtWake = nullptr;

 protected:
  // The pose is noted before the hook runs, as the hook may move or even destroy the object. The
  // hook is tested first because calling an empty std::function throws.
  void Wake() override {
    positionAtWake = GetTransform().Position();
    parentAtWake = GetTransform().Parent();
    if (OnWake()) OnWake()(*this);
  }
};

class PlacedInstanceTest : public Testing::TestWorld {
 protected:
  PlacedInstanceTest() { Engine::RegisterClass<WakeProbe>(); }
  // The hook would otherwise outlast the test and run in the next one's probes.
  ~PlacedInstanceTest() override { WakeProbe::OnWake() = nullptr; }

  // A template with a probe, its local scale 2.
  SceneObject& Template() {
    // Made in the template store so that the original does not wake and trigger the hook; only its
    // copies do.
    SceneObject& original = Engine::WorldInternals::CreateSceneObjectIn(
        world, Engine::WorldInternals::TemplateStore(world), "Pop");
    original.GetTransform().SetLocalScale({2, 2, 2});
    original.AddComponent<WakeProbe>();
    return original;
  }
  // A parent turned and scaled, so that local and world poses differ.
  SceneObject& Holder() {
    SceneObject& holder = Create("Holder");
    holder.GetTransform().SetPosition({10, 0, 0});
    holder.GetTransform().SetRotation(Engine::Euler({0, 90, 0}));
    holder.GetTransform().SetLocalScale({3, 3, 3});
    return holder;
  }
};

TEST_F(PlacedInstanceTest, TheCopyIsPlacedBeforeItWakesAndKeepsWhatItsWakeSets) {
  // The hook changes the scale during Wake. If placing came afterwards it could overwrite 0.5, so
  // the last check shows that nothing touches the copy's scale once it has woken.
  WakeProbe::OnWake() = [](WakeProbe& probe) {
    probe.GetTransform().SetLocalScale({0.5f, 0.5f, 0.5f});
  };
  SceneObject& holder = Holder();
  const Quaternion turn = Engine::Euler({0, 0, 30});

  WakeProbe& copy = Engine::Instantiate(*Template().GetComponent<WakeProbe>(),
                                        &holder.GetTransform(), Vector3(1, 2, 3), turn);

  // The position given is a world position: read as local to the holder, 1, 2, 3 would be scaled
  // by 3, turned and moved by 10.
  Testing::ExpectNear(copy.positionAtWake, {1, 2, 3});
  EXPECT_EQ(copy.parentAtWake, &holder.GetTransform());
  Testing::ExpectNear(copy.GetTransform().Position(), {1, 2, 3});
  Testing::ExpectSameRotation(copy.GetTransform().Rotation(), turn);
  Testing::ExpectNear(copy.GetTransform().LocalScale(), {0.5f, 0.5f, 0.5f});
}

TEST_F(PlacedInstanceTest, UnderAParentWithoutAPoseTheCopyKeepsItsLocalPose) {
  SceneObject& original = Template();
  original.GetTransform().SetLocalPosition({0, 1, 0});
  SceneObject& copy = Engine::Instantiate(original, &Holder().GetTransform());

  Testing::ExpectNear(copy.GetTransform().LocalPosition(), {0, 1, 0});
  Testing::ExpectNear(copy.GetTransform().LocalScale(), {2, 2, 2});
  // The local 0, 1, 0 is scaled by the holder's 3 to 0, 3, 0, is unchanged by the turn about y,
  // and is then moved by 10 along x: 10, 3, 0.
  Testing::ExpectNear(copy.GetComponent<WakeProbe>()->positionAtWake, {10, 3, 0});
}

// Instantiate returns a reference, which cannot stand for a copy that is already gone, so it
// throws. Both the placed and the unplaced form are tried, one with an object and one with a
// component.
TEST_F(PlacedInstanceTest, ACopyThatDestroysItselfWhileWakingIsReportedAsEmpty) {
  WakeProbe::OnWake() = [](WakeProbe& probe) {
    Engine::Object::DestroyNow(probe.GetSceneObject());
  };
  SceneObject& original = Template();
  SceneObject& holder = Holder();

  EXPECT_THROW(Engine::Instantiate(original, &holder.GetTransform(), Vector3(1, 2, 3),
                                   Engine::IdentityRotation()),
               Engine::NullReferenceError);
  EXPECT_THROW(Engine::Instantiate(*original.GetComponent<WakeProbe>()),
               Engine::NullReferenceError);
  // The destroyed copy must not stay behind as a child of the holder.
  EXPECT_EQ(holder.GetTransform().ChildCount(), 0);
}

}  // namespace
