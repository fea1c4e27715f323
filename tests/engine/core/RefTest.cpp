/*
 * Checks that a Ref turns empty once its object is destroyed, and that reaching through an empty
 * one throws. The tests build a few objects, destroy them by one of three routes (Destroy,
 * DestroyNow, or the end of their world), and look at which refs are still live. Destroy shows its
 * effect only after a Step(), DestroyNow on return.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/NullReferenceError.h"
#include "engine/core/ObjectTable.h"
#include "engine/core/Ref.h"
#include "tests/support/TestWorld.h"

namespace {

using Engine::Behaviour;
using Engine::Object;
using Engine::Ref;
using Engine::SceneObject;
using Engine::Transform;

class Probe : public Behaviour {
 public:
  using Super = Behaviour;
};

class RefTest : public Testing::TestWorld {
 protected:
  // A parent with a probe, and a child with a probe.
  struct Tree {
    Ref<SceneObject> parent, child;
    Ref<Probe> parentProbe, childProbe;
    Ref<Transform> childTransform;
  };
  Tree MakeTree() {
    SceneObject& parent = Create("parent");
    SceneObject& child = Create("child", &parent);
    return {parent, child, parent.AddComponent<Probe>(), child.AddComponent<Probe>(),
            child.GetTransform()};
  }
  // Each comparison adds 1 for a live ref, so 5 means that the whole tree is there and 0 that all
  // of it is gone.
  static int LiveCount(const Tree& t) {
    return !t.parent.IsEmpty() + !t.child.IsEmpty() + !t.parentProbe.IsEmpty() +
           !t.childProbe.IsEmpty() + !t.childTransform.IsEmpty();
  }
};

TEST_F(RefTest, DestroyEmptiesRefsToTheObjectItsComponentsAndItsChildrenAtTheEndOfTheFrame) {
  const Tree t = MakeTree();
  Object::Destroy(*t.parent);
  // Destroy() waits for the end of the frame, so until Step() the whole tree can still be reached
  // and used.
  EXPECT_EQ(LiveCount(t), 5);
  EXPECT_EQ(t.child->Name(), "child");

  Step();

  EXPECT_EQ(LiveCount(t), 0);
  EXPECT_EQ(t.parent.Get(), nullptr);
  EXPECT_FALSE(t.childProbe);
  EXPECT_TRUE(t.childTransform == nullptr);
}

TEST_F(RefTest, DestroyNowOfAComponentEmptiesOnlyItsRefs) {
  const Tree t = MakeTree();
  Object::DestroyNow(*t.childProbe);
  EXPECT_TRUE(t.childProbe.IsEmpty());
  // Five refs less the child's probe: the child, its transform and the parent's side are
  // untouched.
  EXPECT_EQ(LiveCount(t), 4);
  EXPECT_EQ(t.child->GetComponent<Probe>(), nullptr);
}

TEST_F(RefTest, ARefStaysEmptyWhenItsSlotIsReused) {
  SceneObject& first = Create("first");
  const Ref<SceneObject> ref(first);
  // Copied while the object exists, since first dangles after DestroyNow().
  const uint32_t slot = first.Handle().slot;
  Object::DestroyNow(first);

  SceneObject& second = Create("second");

  ASSERT_EQ(second.Handle().slot, slot);  // the case this test is about
  EXPECT_TRUE(ref.IsEmpty());
  // The new object sits in the very slot ref was made for, yet must not be taken for the old one.
  EXPECT_FALSE(ref == &second);
}

TEST_F(RefTest, ReachingThroughAnEmptyRefThrowsNullReferenceError) {
  const Ref<SceneObject> never;
  SceneObject& gone = Create("gone");
  const Ref<SceneObject> destroyed(gone);
  Object::DestroyNow(gone);

  // A ref that was never set and one whose object is gone have to behave alike.
  for (const Ref<SceneObject>& ref : {never, destroyed}) {
    EXPECT_THROW(ref->Name(), Engine::NullReferenceError);
    EXPECT_THROW(*ref, Engine::NullReferenceError);
    EXPECT_THROW(ref.Value(), Engine::NullReferenceError);
  }
  EXPECT_TRUE(never == destroyed);  // every empty ref is equal
}

TEST_F(RefTest, RefsAreEmptyOnceTheirWorldIsDestroyedAndEverySlotIsFreed) {
  // Compared against later instead of zero, so that objects living outside the new world do not
  // matter.
  const size_t liveBefore = Engine::ObjectTable::LiveCount();
  auto other = std::make_unique<Engine::World>();
  SceneObject& parent = other->CreateSceneObject("parent");
  SceneObject& child = other->CreateSceneObject("child", &parent.GetTransform());
  const Ref<SceneObject> refs[] = {parent, child};
  const Ref<Probe> probe(child.AddComponent<Probe>());
  // An object that is inactive when its component is added must give up its slots with the world
  // too.
  SceneObject& inactive = other->CreateSceneObject("inactive");
  inactive.SetActive(false);
  const Ref<Probe> sleeping(inactive.AddComponent<Probe>());

  other.reset();

  EXPECT_TRUE(refs[0].IsEmpty());
  EXPECT_TRUE(refs[1].IsEmpty());
  EXPECT_TRUE(probe.IsEmpty());
  EXPECT_TRUE(sleeping.IsEmpty());
  EXPECT_EQ(Engine::ObjectTable::LiveCount(), liveBefore);
  // With the second world gone, the fixture's own is the current one.
  EXPECT_EQ(&Engine::World::Current(), &world);
}

}  // namespace
