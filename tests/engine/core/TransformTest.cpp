/*
 * Checks where objects end up in a tree of transforms. A world pose is made by carrying the local
 * one through each ancestor's scale, rotation and position, and it is kept until a change puts it
 * out of date. Several tests therefore read poses, change the tree and read again, some with
 * watchers that hear when a kept pose goes stale. Others pin sibling order, path lookup, loops
 * over children that change the tree, and the angle conventions behind the expected numbers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/MathExpectations.h"
#include "tests/support/TestWorld.h"

namespace {

using Testing::ExpectNear;
using Testing::ExpectSameRotation;

using Engine::Euler;
using Engine::Quaternion;
using Engine::SceneObject;
using Engine::Transform;
using Engine::Vector3;

class TransformTest : public Testing::TestWorld {
 protected:
  std::vector<std::string> ChildNames(const Transform& parent) const {
    std::vector<std::string> names;
    for (const Transform* child : parent.Children())
      names.push_back(child->Name());
    return names;
  }
};

struct PoseCase {
  const char* description;
  Vector3 parentEuler;
  Vector3 parentScale;
  Vector3 childLocal;
  Vector3 childWorld;  // with the parent at (1, 2, 3)
};

TEST_F(TransformTest, ChildPoseGoesThroughItsParentsScaleThenRotationThenPosition) {
  // The third case traced: (1, 0, 0) is stretched to (2, 0, 0), turned right about y to (0, 0, -2)
  // and moved by (1, 2, 3) to (1, 2, 1). Turning before stretching would give (1, 2, 2).
  const std::vector<PoseCase> cases = {
      {"scaled only", {0, 0, 0}, {2, 2, 2}, {1, 1, 1}, {3, 4, 5}},
      {"turned right about y", {0, 90, 0}, {1, 1, 1}, {1, 0, 0}, {1, 2, 2}},
      {"stretched along x, then turned", {0, 90, 0}, {2, 1, 1}, {1, 0, 0}, {1, 2, 1}},
      {"stretched along y, then tipped about x", {90, 0, 0}, {1, 3, 1}, {0, 1, 0}, {1, 2, 6}},
  };
  for (const PoseCase& c : cases) {
    SCOPED_TRACE(c.description);
    SceneObject& parent = Create("parent");
    Transform& p = parent.GetTransform();
    p.SetPositionAndRotation({1, 2, 3}, Euler(c.parentEuler));
    p.SetLocalScale(c.parentScale);
    Transform& child = Create("child", &parent).GetTransform();
    // A turn of the child's own, which must show in its rotation but not in its position.
    const Quaternion localRotation = Euler({0, 0, 30});
    child.SetLocalPositionAndRotation(c.childLocal, localRotation);

    ExpectNear(child.Position(), c.childWorld);
    ExpectNear(p.TransformPoint(c.childLocal), c.childWorld);
    ExpectNear(p.InverseTransformPoint(c.childWorld), c.childLocal);
    ExpectSameRotation(child.Rotation(), Euler(c.parentEuler) * localRotation);

    // Moving away and back makes the setter work out the local position afresh from the world one,
    // through the inverse of the parent's pose.
    child.SetPosition({0, 0, 0});
    ExpectNear(child.Position(), {0, 0, 0});
    child.SetPosition(c.childWorld);
    ExpectNear(child.LocalPosition(), c.childLocal);
    child.SetRotation(Euler({0, 45, 0}));
    ExpectSameRotation(child.Rotation(), Euler({0, 45, 0}));
    Engine::Object::DestroyNow(parent);
  }
}

TEST_F(TransformTest, DirectionsFollowTheWorldRotation) {
  SceneObject& parent = Create("parent");
  parent.GetTransform().SetLocalEulerAngles({0, 90, 0});
  Transform& child = Create("child", &parent).GetTransform();
  child.SetLocalEulerAngles({90, 0, 0});  // then tipped forward, nose down

  ExpectNear(parent.GetTransform().Forward(), {1, 0, 0});
  ExpectNear(parent.GetTransform().Right(), {0, 0, -1});
  // The child's own turn tips its forward axis down, and the parent's turn about y leaves it
  // there. Up goes to (0, 0, 1) first and is then turned to (1, 0, 0).
  ExpectNear(child.Forward(), {0, -1, 0});
  ExpectNear(child.Up(), {1, 0, 0});
  ExpectNear(child.Right(), {0, 0, -1});
  ExpectNear(child.InverseTransformDirection(child.Forward()), {0, 0, 1});
}

TEST_F(TransformTest, LossyScaleMultipliesTheScalesOfEveryAncestor) {
  SceneObject& top = Create("top");
  top.GetTransform().SetLocalScale({2, 3, 4});
  SceneObject& middle = Create("middle", &top);
  middle.GetTransform().SetLocalScale({0.5f, 1, 2});
  Transform& leaf = Create("leaf", &middle).GetTransform();
  leaf.SetLocalScale({1, 1, 0.5f});

  // Each axis multiplies on its own: 2 * 0.5 * 1, 3 * 1 * 1 and 4 * 2 * 0.5. Nothing is turned
  // here, so the axes do not mix.
  ExpectNear(leaf.LossyScale(), {1, 3, 4});
  ExpectNear(top.GetTransform().LossyScale(), {2, 3, 4});
}

TEST_F(TransformTest, SetParentKeepsTheWorldPoseOrTheLocalOne) {
  for (const bool worldPositionStays : {true, false}) {
    SCOPED_TRACE(worldPositionStays ? "world pose stays" : "local pose stays");
    SceneObject& target = Create("target");
    Transform& parent = target.GetTransform();
    parent.SetPositionAndRotation({10, 0, 0}, Euler({0, 90, 0}));
    parent.SetLocalScale({2, 2, 2});
    Transform& mover = Create("mover").GetTransform();
    mover.SetPositionAndRotation({1, 2, 3}, Euler({0, 45, 0}));

    mover.SetParent(&parent, worldPositionStays);

    ASSERT_EQ(mover.Parent(), &parent);
    // To keep its size below a parent of scale 2, the mover has to end up with a local scale of
    // 0.5.
    if (worldPositionStays) {
      ExpectNear(mover.Position(), {1, 2, 3});
      ExpectSameRotation(mover.Rotation(), Euler({0, 45, 0}));
      ExpectNear(mover.LossyScale(), {1, 1, 1});
    } else {
      ExpectNear(mover.LocalPosition(), {1, 2, 3});
      // (1, 2, 3) is doubled to (2, 4, 6), turned to (6, 4, -2) and moved to (16, 4, -2). The two
      // turns about y add up to 90 + 45 = 135 degrees.
      ExpectNear(mover.Position(), parent.TransformPoint({1, 2, 3}));
      ExpectSameRotation(mover.Rotation(), Euler({0, 135, 0}));
      ExpectNear(mover.LossyScale(), {2, 2, 2});
    }
    const Vector3 world = mover.Position();
    mover.SetParent(nullptr);  // back to the top, world pose kept
    ExpectNear(mover.Position(), world);
    EXPECT_EQ(mover.GetSiblingIndex(), 1);  // the last of the scene's top objects
    // Both objects go before the next round, which relies on target and mover being the scene's
    // only top objects.
    Engine::Object::DestroyNow(target);
    Engine::Object::DestroyNow(mover.GetSceneObject());
  }
}

TEST_F(TransformTest, SiblingOrderCanBeChanged) {
  SceneObject& parent = Create("parent");
  Transform& p = parent.GetTransform();
  for (const char* name : {"a", "b", "c", "d"})
    Create(name, &parent);
  // These references stay with their objects however the order changes, so the moves below can be
  // written by name.
  Transform& b = p.GetChild(1);
  Transform& c = p.GetChild(2);

  c.SetAsFirstSibling();
  EXPECT_EQ(ChildNames(p), (std::vector<std::string>{"c", "a", "b", "d"}));
  // The index is the place in the finished list: without b the others are c, a, d, and b goes in
  // at 3, the end.
  b.SetSiblingIndex(3);
  EXPECT_EQ(ChildNames(p), (std::vector<std::string>{"c", "a", "d", "b"}));
  c.SetSiblingIndex(99);  // clamped to the end
  EXPECT_EQ(ChildNames(p), (std::vector<std::string>{"a", "d", "b", "c"}));
  b.SetAsLastSibling();
  EXPECT_EQ(ChildNames(p), (std::vector<std::string>{"a", "d", "c", "b"}));
  EXPECT_EQ(b.GetSiblingIndex(), 3);
  EXPECT_EQ(c.GetSiblingIndex(), 2);
  // Four children have indexes 0 to 3. Reading past them throws, whereas SetSiblingIndex() clamps.
  EXPECT_THROW(p.GetChild(4), std::out_of_range);

  // Top objects are siblings in their scene.
  Transform& other = Create("other").GetTransform();
  // parent was made first and holds index 0.
  EXPECT_EQ(other.GetSiblingIndex(), 1);
  other.SetAsFirstSibling();
  EXPECT_EQ(p.GetSiblingIndex(), 1);
}

TEST_F(TransformTest, FindFollowsAPathOfChildNames) {
  SceneObject& root = Create("root");
  SceneObject& a = Create("a", &root);
  SceneObject& b = Create("b", &a);
  Create("b", &a);  // a later namesake is not the one found

  EXPECT_EQ(root.GetTransform().Find("a"), &a.GetTransform());
  EXPECT_EQ(root.GetTransform().Find("a/b"), &b.GetTransform());
  EXPECT_EQ(root.GetTransform().Find("a/missing"), nullptr);
  EXPECT_EQ(root.GetTransform().Find("b"), nullptr);  // not a child of root
  // b is found but has no children, so the path fails at its last step and the whole result is
  // null.
  EXPECT_EQ(root.GetTransform().Find("a/b/c"), nullptr);
  EXPECT_EQ(b.Path(), "root/a/b");
}

TEST_F(TransformTest, SetParentBelowItselfThrowsAndChangesNothing) {
  SceneObject& top = Create("top");
  SceneObject& middle = Create("middle", &top);
  SceneObject& leaf = Create("leaf", &middle);
  Transform& t = top.GetTransform();

  // Either call would close the tree into a ring with no top. The checks that follow show that a
  // refusal leaves the links above and below as they were.
  EXPECT_THROW(t.SetParent(&leaf.GetTransform()), std::logic_error);
  EXPECT_THROW(t.SetParent(&t), std::logic_error);
  EXPECT_EQ(t.Parent(), nullptr);
  EXPECT_EQ(leaf.GetTransform().Parent(), &middle.GetTransform());
  EXPECT_EQ(ChildNames(t), std::vector<std::string>{"middle"});
}

struct StaleCase {
  const char* description;
  // Changes the chain Parent > Middle > Leaf (and may make more objects) after every world
  // pose in it was read, so the poses kept from that read are out of date.
  std::function<void(Transform& parent, Transform& middle)> change;
  Vector3 leafPosition;
  Vector3 leafEuler;
};

// The parent sits at (1, 0, 0), the middle one up from it, the leaf one forward from that.
TEST_F(TransformTest, AChangeAboveATransformReachesTheWorldPoseKeptForIt) {
  // The leaf's offset from the parent is (0, 1, 1). Turned right about y it becomes (1, 1, 0),
  // which from (1, 0, 0) gives (2, 1, 0); doubled it becomes (0, 2, 2), which gives (1, 2, 2).
  const std::vector<StaleCase> cases = {
      {"the parent moves",
       [](Transform& p, Transform&) {
         p.SetLocalPosition({5, 0, 0});
       },
       {5, 1, 1},
       {0, 0, 0}},
      {"the parent turns",
       [](Transform& p, Transform&) {
         p.SetLocalEulerAngles({0, 90, 0});
       },
       {2, 1, 0},
       {0, 90, 0}},
      {"the parent grows",
       [](Transform& p, Transform&) {
         p.SetLocalScale({2, 2, 2});
       },
       {1, 2, 2},
       {0, 0, 0}},
      {"the middle goes to the top, keeping its local pose",
       [](Transform&, Transform& m) { m.SetParent(nullptr, false); },
       {0, 1, 1},
       {0, 0, 0}},
      {"the middle goes below a turned object, keeping its local pose",
       [this](Transform&, Transform& m) {
         Transform& other = Create("Other").GetTransform();
         // The offset (0, 1, 1) is turned to (1, 1, 0) here too, and from (0, 0, 10) it ends at
         // (1, 1, 10).
         other.SetPositionAndRotation({0, 0, 10}, Euler({0, 90, 0}));
         m.SetParent(&other, false);
       },
       {1, 1, 10},
       {0, 90, 0}},
      {"the middle is placed in the world",
       [](Transform&, Transform& m) {
         m.SetPosition({3, 3, 3});
       },
       {3, 3, 4},
       {0, 0, 0}},
      {"a sibling of the middle is destroyed, then the parent moves",
       [this](Transform& p, Transform&) {
         SceneObject& sibling = Create("Sibling", &p.GetSceneObject());
         // Reading the sibling gives it a kept pose as well, so the parent's later move has to
         // reach the middle one after a child in that state is gone.
         ExpectNear(sibling.GetTransform().Position(), {1, 0, 0});
         Engine::Object::DestroyNow(sibling);
         p.SetLocalPosition({5, 0, 0});
       },
       {5, 1, 1},
       {0, 0, 0}},
  };
  for (const StaleCase& c : cases) {
    SCOPED_TRACE(c.description);
    // Each case builds its own chain and leaves it in the world. Nothing here looks an object up
    // by name, so the repeated names do not clash.
    SceneObject& parent = Create("Parent");
    SceneObject& middle = Create("Middle", &parent);
    Transform& leaf = Create("Leaf", &middle).GetTransform();
    parent.GetTransform().SetLocalPosition({1, 0, 0});
    middle.GetTransform().SetLocalPosition({0, 1, 0});
    leaf.SetLocalPosition({0, 0, 1});
    // These reads fill the kept poses that the change must put out of date. Without them nothing
    // would be stale and the test would prove little.
    ExpectNear(leaf.Position(), {1, 1, 1});
    ExpectSameRotation(leaf.Rotation(), Engine::IdentityRotation());

    c.change(parent.GetTransform(), middle.GetTransform());

    ExpectNear(leaf.Position(), c.leafPosition);
    // The last column of the matrix holds the translation, so the matrix and Position() are
    // checked against the same place.
    ExpectNear(Vector3(leaf.LocalToWorldMatrix()[3]), c.leafPosition);
    ExpectSameRotation(leaf.Rotation(), Euler(c.leafEuler));
    ExpectNear(leaf.TransformPoint({0, 0, 0}), c.leafPosition);
  }
}

// Counts what it hears from the transform it watches.
class CountingWatcher : public Engine::TransformWatcher {
 public:
  void WorldPoseChanged() override { ++told; }
  int told = 0;
};

// Where the world pose puts a transform, worked out from its world matrix (which Position()
// may not read).
Vector3 WorldPlace(const Transform& transform) {
  return Vector3(transform.LocalToWorldMatrix()[3]);
}

// told counts the calls during change alone, since the watcher is added just before it.
struct WatchCase {
  const char* description;
  std::function<void(Transform& parent, Transform& leaf)> change;
  int told;
};

// The leaf sits below the parent and has a sibling; the leaf's pose was read before.
TEST_F(TransformTest, AWatcherHearsOnceEachTimeAFreshWorldPoseGoesStale) {
  // A pose goes stale once and stays so until it is read. Two moves in a row therefore make one
  // call, and a read between them makes it two.
  const std::vector<WatchCase> cases = {
      {"the leaf moves",
       [](Transform&, Transform& l) {
         l.SetLocalPosition({1, 0, 0});
       },
       1},
      {"the parent turns",
       [](Transform& p, Transform&) {
         p.SetLocalEulerAngles({0, 90, 0});
       },
       1},
      {"the leaf goes to the top, keeping its local pose",
       [](Transform&, Transform& l) { l.SetParent(nullptr, false); }, 1},
      {"the leaf moves twice before its pose is read again",
       [](Transform& p, Transform& l) {
         l.SetLocalPosition({1, 0, 0});
         p.SetLocalScale({2, 2, 2});
       },
       1},
      {"the leaf moves, its pose is read, and it moves again",
       [](Transform&, Transform& l) {
         l.SetLocalPosition({1, 0, 0});
         // This read makes the pose fresh again, so the next move is heard.
         ExpectNear(WorldPlace(l), {1, 0, 0});
         l.SetLocalPosition({2, 0, 0});
       },
       2},
      {"its sibling moves",
       [](Transform& p, Transform&) {
         // Child 1 is the sibling, which was made after the leaf.
         p.GetChild(1).SetLocalPosition({1, 0, 0});
       },
       0},
      {"its pose is read",
       [](Transform&, Transform& l) {
         ExpectNear(WorldPlace(l), {0, 0, 0});
       },
       0},
  };
  for (const WatchCase& c : cases) {
    SCOPED_TRACE(c.description);
    Transform& parent = Create("Parent").GetTransform();
    Transform& leaf = Create("Leaf", &parent.GetSceneObject()).GetTransform();
    Create("Sibling", &parent.GetSceneObject());
    // The pose has to be fresh when the watcher is added, or the first change would go unheard.
    ExpectNear(WorldPlace(leaf), {0, 0, 0});
    CountingWatcher watcher;
    leaf.AddWatcher(watcher);

    c.change(parent, leaf);

    EXPECT_EQ(watcher.told, c.told);
    // The watcher lives only until the end of this pass, while the leaf stays in the world and
    // must not go on referring to it.
    leaf.RemoveWatcher(watcher);
  }
}

TEST_F(TransformTest, EveryWatcherOfATransformHearsUntilItIsRemoved) {
  Transform& transform = Create("Watched").GetTransform();
  CountingWatcher first, second, third;
  for (CountingWatcher* watcher : {&first, &second, &third})
    transform.AddWatcher(*watcher);
  // Reading before each move refreshes the pose, so that the move is heard by whoever still
  // watches. With no parent, the world place equals the local position.
  const auto move = [&transform](float x) {
    ExpectNear(WorldPlace(transform), transform.LocalPosition());
    transform.SetLocalPosition({x, 0, 0});
  };
  move(1);
  transform.RemoveWatcher(second);
  move(2);
  transform.RemoveWatcher(third);
  transform.RemoveWatcher(third);  // removing one that is not watching changes nothing
  move(3);
  transform.RemoveWatcher(first);
  move(4);

  // first hears moves 1 to 3, second only move 1, and third moves 1 and 2. Taking out second, from
  // the middle, must not cost the other two a call.
  EXPECT_EQ(first.told, 3);
  EXPECT_EQ(second.told, 1);
  EXPECT_EQ(third.told, 2);
}

// Euler(degrees) has to carry the vector from onto the vector to.
struct EulerCase {
  Vector3 degrees;
  Vector3 from, to;
};

TEST_F(TransformTest, ALoopOverChildrenMayReparentOrDestroyThem) {
  SceneObject& parent = Create("Parent");
  SceneObject& other = Create("Other");
  for (const char* name : {"a", "b", "c", "d"})
    Create(name, &parent);

  // Names are copied, since some of the objects are gone by the time the list is compared.
  std::vector<std::string> visited;
  // With a gone the list is b, c, d, and b must still come next, which a loop counting indexes
  // would miss. At b, child 1 is c, which is destroyed before its turn.
  for (Engine::Transform* child : parent.GetTransform().Children()) {
    visited.push_back(child->Name());
    if (child->Name() == "a") child->SetParent(&other.GetTransform());
    // Destroying a later sibling now: the loop skips it.
    if (child->Name() == "b")
      Engine::Object::DestroyNow(parent.GetTransform().GetChild(1).GetSceneObject());
    // child is dead after this line, so nothing later in the body may use it.
    if (child->Name() == "d") Engine::Object::DestroyNow(child->GetSceneObject());
  }

  EXPECT_EQ(visited, (std::vector<std::string>{"a", "b", "d"}));
  ASSERT_EQ(parent.GetTransform().ChildCount(), 1);
  EXPECT_EQ(parent.GetTransform().GetChild(0).Name(), "b");
  EXPECT_EQ(other.GetTransform().GetChild(0).Name(), "a");
}

TEST(EulerTest, AppliesZThenXThenY) {
  // The last three cases tell the order. For (90, 90, 0), x first tips forward to (0, -1, 0),
  // where the turn about y leaves it; y first would have ended at (1, 0, 0).
  const std::vector<EulerCase> cases = {
      {{0, 90, 0}, {0, 0, 1}, {1, 0, 0}},    // turning right brings forward to right
      {{90, 0, 0}, {0, 0, 1}, {0, -1, 0}},   // tipping about x brings forward down
      {{0, 0, 90}, {1, 0, 0}, {0, 1, 0}},    // rolling about z brings right up
      {{90, 90, 0}, {0, 0, 1}, {0, -1, 0}},  // x before y
      {{0, 90, 90}, {1, 0, 0}, {0, 1, 0}},   // z before y
      {{90, 0, 90}, {1, 0, 0}, {0, 0, 1}},   // z before x
  };
  for (const EulerCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.degrees.x << ", " << c.degrees.y << ", " << c.degrees.z);
    ExpectNear(Euler(c.degrees) * c.from, c.to);
  }
}

// The difference of two angles, in (-180, 180].
float AngleDifference(float a, float b) {
  // fmod keeps the sign of its argument, so 540 is added to keep that positive for angles less
  // than a full turn apart. For 359 and 1, 898 leaves 178, and less 180 that is -2.
  const float d = std::fmod(a - b + 540.0f, 360.0f) - 180.0f;
  // A half turn comes out as -180 and is moved to the closed end of the range.
  return d == -180.0f ? 180.0f : d;
}

TEST(EulerTest, EulerAnglesReadBackTheAnglesOfARotation) {
  // x stays within 90 degrees of level in each triple: 350 is -10 and 300 is -60. An x beyond that
  // has a twin within it, as (100, 0, 0) and (80, 180, 180) are the same rotation.
  const std::vector<Vector3> angles = {{0, 0, 0},      {30, 0, 0},    {0, 45, 0},
                                       {0, 0, 60},     {10, 20, 30},  {350, 200, 10},
                                       {45, 270, 315}, {80, 10, 170}, {300, 359, 1}};
  for (const Vector3& degrees : angles) {
    SCOPED_TRACE(testing::Message() << degrees.x << ", " << degrees.y << ", " << degrees.z);
    const Vector3 back = Engine::EulerAngles(Euler(degrees));
    for (int i = 0; i < 3; ++i) {
      // Measuring the short way round lets 359.9999 pass for 0.
      EXPECT_NEAR(AngleDifference(back[i], degrees[i]), 0.0f, 1e-3f);
      EXPECT_GE(back[i], 0.0f);
      EXPECT_LT(back[i], 360.0f);
    }
  }
  // Straight up or down only y and z together are defined: the rotation still comes back.
  for (const Vector3& degrees : {Vector3(90, 30, 20), Vector3(270, 10, 50)}) {
    const Quaternion q = Euler(degrees);
    // At x = 90 only y - z counts, so (90, 30, 20) is the same rotation as (90, 10, 0); at 270 it
    // is y + z. Comparing angles could fail on a right answer, so rotations are compared.
    ExpectSameRotation(Euler(Engine::EulerAngles(q)), q);
  }
}

}  // namespace
