/*
 * Exercises the Transform helpers on small object trees built in a test world: finding a component
 * by child path, changing layers and sorting layers down a tree, setting one scale axis and
 * copying poses. The two recursive tests switch one object off, because the helpers differ in
 * whether they reach inactive objects. The pose tests share a fixture with moved and turned
 * parents, so mixing up local and world values gives a wrong result.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "base/extensions/TransformExtensions.h"
#include "engine/core/NullReferenceError.h"
#include "engine/render/Renderer.h"
#include "tests/support/MathExpectations.h"
#include "tests/support/TestWorld.h"

namespace {

using Testing::ExpectNear;
using Testing::ExpectSameRotation;

using Engine::Euler;
using Engine::Quaternion;
using Engine::Renderer;
using Engine::SceneObject;
using Engine::Transform;
using Engine::Vector3;
using Tavik::Base::TransformExtensions;

// An empty component that exists to be found by type, which lets a test tell an object without it
// from a missing object.
class Mark : public Engine::Behaviour {
 public:
  using Super = Engine::Behaviour;
};

class TransformExtensionsTest : public Testing::TestWorld {};

TEST_F(TransformExtensionsTest, FindFollowsNamesAndPathsAndFailsOnAMissingChild) {
  SceneObject& root = Create("root");
  SceneObject& arm = Create("arm", &root);
  SceneObject& hand = Create("hand", &arm);
  Mark& mark = hand.AddComponent<Mark>();
  Transform& t = root.GetTransform();

  // A path starts at the children of the given transform, with a slash between levels, so "hand"
  // resolves from arm but not from root.
  EXPECT_EQ(TransformExtensions::Find<Mark>(t, "arm/hand"), &mark);
  EXPECT_EQ(TransformExtensions::Find<Mark>(arm.GetTransform(), "hand"), &mark);
  EXPECT_EQ(TransformExtensions::Find<Mark>(t, "arm"), nullptr);  // found, but has no Mark
  EXPECT_THROW(TransformExtensions::Find<Mark>(t, "hand"),
               Engine::NullReferenceError);  // not direct
  EXPECT_THROW(TransformExtensions::Find<Mark>(t, "arm/finger"), Engine::NullReferenceError);
}

TEST_F(TransformExtensionsTest, SetLayerRecursiveReachesInactiveDescendantsAndRejectsBadLayers) {
  SceneObject& root = Create("root");
  SceneObject& off = Create("off", &root);
  SceneObject& deep = Create("deep", &off);
  // The inactive object sits in the middle of the chain, so a walk that stopped there would miss
  // deep as well.
  off.SetActive(false);

  TransformExtensions::SetLayerRecursive(root.GetTransform(), 7);
  for (const SceneObject* object : {&root, &off, &deep})
    EXPECT_EQ(object->Layer(), 7) << object->Name();

  // A refused call changes nothing: the 7 from the earlier call must still be on all three
  // objects.
  EXPECT_THROW(TransformExtensions::SetLayerRecursive(root.GetTransform(), 32), std::out_of_range);
  for (const SceneObject* object : {&root, &off, &deep})
    EXPECT_EQ(object->Layer(), 7) << object->Name();
}

TEST_F(TransformExtensionsTest, SetSortingLayerRecursiveSkipsRenderersOnInactiveObjects) {
  SceneObject& root = Create("root");
  SceneObject& shown = Create("shown", &root);
  SceneObject& hidden = Create("hidden", &root);
  Renderer& onRoot = root.AddComponent<Renderer>();
  Renderer& onShown = shown.AddComponent<Renderer>();
  Renderer& onHidden = hidden.AddComponent<Renderer>();
  // The renderer is already in place when its object is switched off, so it is passed over for
  // being inactive and keeps "Default", whereas SetLayerRecursive would have reached it.
  hidden.SetActive(false);

  TransformExtensions::SetSortingLayerRecursive(root.GetTransform(), "Front");
  EXPECT_EQ(onRoot.SortingLayerName(), "Front");
  EXPECT_EQ(onShown.SortingLayerName(), "Front");
  EXPECT_EQ(onHidden.SortingLayerName(), "Default");
}

TEST_F(TransformExtensionsTest, SetLocalScaleXKeepsTheOtherAxes) {
  Transform& t = Create("scaled").GetTransform();
  t.SetLocalScale({2, 3, 4});
  TransformExtensions::SetLocalScaleX(t, -1);
  EXPECT_EQ(t.LocalScale(), Vector3(-1, 3, 4));
}

// The guide sits below a turned, moved parent, so its world pose differs from its local one.
class PoseCopyTest : public TransformExtensionsTest {
 protected:
  PoseCopyTest()
      : holder(Create("holder")), mover(Create("mover", &holder)), guide(Create("guide")) {
    holder.GetTransform().SetPosition({10, 0, 0});
    SceneObject& guideParent = Create("guideParent");
    guideParent.GetTransform().SetPositionAndRotation({0, 1, 0}, Euler({0, 90, 0}));
    guide.GetTransform().SetParent(&guideParent.GetTransform());
    // Set in world space after the parenting, so the guide's world pose is this one whatever
    // attaching it did to its local values.
    guide.GetTransform().SetPositionAndRotation({1, 2, 3}, Euler({30, 45, 0}));
  }

  // holder has to stay ahead of mover: members are initialised in declaration order, and mover's
  // initialiser takes the address of the object holder refers to.
  SceneObject &holder, &mover, &guide;
};

TEST_F(PoseCopyTest, SetLocalPositionAndRotationPutsTheOthersWorldPoseIntoTheLocalOne) {
  Transform& t = mover.GetTransform();
  TransformExtensions::SetLocalPositionAndRotation(t, guide.GetTransform());
  ExpectNear(t.LocalPosition(), {1, 2, 3});
  // The guide's world position becomes mover's local one, so holder's offset comes on top: 10 + 1
  // = 11 along x.
  ExpectNear(t.Position(), {11, 2, 3});
  ExpectSameRotation(t.LocalRotation(), Euler({30, 45, 0}));
}

TEST_F(PoseCopyTest, SetPositionAndRotationCopiesTheOthersWorldPose) {
  // With holder turned as well as moved, writing the guide's pose into mover's local values would
  // fail; the local pose has to undo both the 60 degrees and the offset of 10.
  holder.GetTransform().SetRotation(Euler({0, 0, 60}));
  Transform& t = mover.GetTransform();
  TransformExtensions::SetPositionAndRotation(t, guide.GetTransform());
  ExpectNear(t.Position(), {1, 2, 3});
  ExpectSameRotation(t.Rotation(), Euler({30, 45, 0}));
}

}  // namespace
