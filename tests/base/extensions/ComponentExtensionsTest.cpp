/*
 * Runs component lookups over a small object tree that the fixture builds anew for each test. The
 * lookups are called on a component and start from the object it sits on, going to direct
 * children, down the subtree or up through the parents. Results are compared by address with the
 * marks stored during construction, so the tests pin down which instance is found and not just its
 * type. One inactive object shows which searches skip it and which do not.
 */
#include <gtest/gtest.h>

#include <vector>

#include "base/extensions/ComponentExtensions.h"
#include "tests/support/TestWorld.h"

namespace {

using Engine::Behaviour;
using Engine::SceneObject;
using Tavik::Base::ComponentExtensions;

class Mark : public Behaviour {
 public:
  using Super = Behaviour;
};
class Other : public Behaviour {
 public:
  using Super = Behaviour;
};

// root [Mark]
//   first [Other]
//     grandchild [Mark]
//   sleeping (inactive) [Mark]
//   last [Mark, Mark]
class ComponentExtensionsTest : public Testing::TestWorld {
 protected:
  // Siblings are created in the order first, sleeping, last, and the expected results of the child
  // searches depend on that order.
  ComponentExtensionsTest()
      : root(Create("root")),
        first(Create("first", &root)),
        grandchild(Create("grandchild", &first)),
        sleeping(Create("sleeping", &root)),
        last(Create("last", &root)),
        origin(root.AddComponent<Other>()) {
    rootMark = &root.AddComponent<Mark>();
    first.AddComponent<Other>();
    grandchildMark = &grandchild.AddComponent<Mark>();
    sleepingMark = &sleeping.AddComponent<Mark>();
    sleeping.SetActive(false);
    lastMark = &last.AddComponent<Mark>();
    // This second Mark is not stored because no search should return it: the list of direct
    // children's components takes one per child.
    last.AddComponent<Mark>();
  }

  // Members are initialised in the order declared here, whatever the constructor's list says. Each
  // parent must stay ahead of its children, and root ahead of origin.
  SceneObject &root, &first, &grandchild, &sleeping, &last;
  Other& origin;  // the component the operations extend, on root
  Mark* rootMark = nullptr;
  Mark* grandchildMark = nullptr;
  Mark* sleepingMark = nullptr;
  Mark* lastMark = nullptr;
};

TEST_F(ComponentExtensionsTest,
       DirectChildrenSearchSkipsSelfAndGrandchildrenButNotInactiveChildren) {
  // The root's own Mark is passed over, and first has none of its own although its child has one,
  // so the inactive sleeping is the first match.
  EXPECT_EQ(ComponentExtensions::GetComponentInDirectChildren<Mark>(origin), sleepingMark);
  EXPECT_EQ(ComponentExtensions::GetComponentsInDirectChildren<Mark>(origin),
            (std::vector<Mark*>{sleepingMark, lastMark}));

  Other& onFirst = *first.GetComponent<Other>();
  EXPECT_EQ(ComponentExtensions::GetComponentInDirectChildren<Mark>(onFirst), grandchildMark);
  Mark& onGrandchild = *grandchildMark;
  EXPECT_EQ(ComponentExtensions::GetComponentInDirectChildren<Mark>(onGrandchild), nullptr);
  EXPECT_TRUE(ComponentExtensions::GetComponentsInDirectChildren<Mark>(onGrandchild).empty());
}

TEST_F(ComponentExtensionsTest, TryGetComponentInChildrenSeesSelfFirstAndInactiveOnlyWhenAsked) {
  Other& onFirst = *first.GetComponent<Other>();
  Mark* found = nullptr;
  EXPECT_TRUE(ComponentExtensions::TryGetComponentInChildren(origin, found));
  EXPECT_EQ(found, rootMark);
  EXPECT_TRUE(ComponentExtensions::TryGetComponentInChildren(onFirst, found));
  EXPECT_EQ(found, grandchildMark);

  Mark& onSleeping = *sleepingMark;
  // The search starts on an inactive object, so even that object's own Mark is skipped. The
  // failure also clears found, which still held grandchildMark from the call before.
  EXPECT_FALSE(ComponentExtensions::TryGetComponentInChildren(onSleeping, found));
  EXPECT_EQ(found, nullptr);
  EXPECT_TRUE(ComponentExtensions::TryGetComponentInChildren(onSleeping, found, true));
  EXPECT_EQ(found, sleepingMark);

  // The pointer starts non-null so that the reset on failure can be seen. The grandchild has
  // neither an Other nor any children.
  Other* missing = &origin;
  EXPECT_FALSE(ComponentExtensions::TryGetComponentInChildren(*grandchildMark, missing));
  EXPECT_EQ(missing, nullptr);
}

TEST_F(ComponentExtensionsTest, TryGetComponentInParentClimbsToTheNearestAncestorWithOne) {
  Other* found = nullptr;
  // Both first and root carry an Other; the nearer one wins.
  EXPECT_TRUE(ComponentExtensions::TryGetComponentInParent(*grandchildMark, found));
  EXPECT_EQ(found, first.GetComponent<Other>());

  Mark* mark = nullptr;
  // The climb begins at the starting object itself, so a component may find itself.
  EXPECT_TRUE(ComponentExtensions::TryGetComponentInParent(*grandchildMark, mark));
  EXPECT_EQ(mark, grandchildMark);

  // From below the inactive object the climb passes it over and goes on to the root.
  SceneObject& deep = Create("deep", &sleeping);
  Other& onDeep = deep.AddComponent<Other>();
  EXPECT_TRUE(ComponentExtensions::TryGetComponentInParent(onDeep, mark));
  EXPECT_EQ(mark, rootMark);
  EXPECT_TRUE(ComponentExtensions::TryGetComponentInParent(onDeep, mark, true));
  EXPECT_EQ(mark, sleepingMark);

  Mark* none = rootMark;
  SceneObject& alone = Create("alone");
  // This object has no parent and no Mark, so the climb ends empty and the preset pointer is
  // cleared.
  EXPECT_FALSE(ComponentExtensions::TryGetComponentInParent(alone.AddComponent<Other>(), none));
  EXPECT_EQ(none, nullptr);
}

TEST_F(ComponentExtensionsTest, CompareLayerAndHasComponentLookAtTheComponentsOwnObject) {
  first.SetLayer(9);
  Other& onFirst = *first.GetComponent<Other>();
  EXPECT_TRUE(ComponentExtensions::CompareLayer(onFirst, 9));
  EXPECT_FALSE(ComponentExtensions::CompareLayer(onFirst, 0));
  // The root was given no layer, so it still has 0; changing the layer of its child first did not
  // touch it.
  EXPECT_TRUE(ComponentExtensions::CompareLayer(origin, 0));

  EXPECT_TRUE(ComponentExtensions::HasComponent<Mark>(origin));
  // The Mark on the grandchild below first does not count.
  EXPECT_FALSE(ComponentExtensions::HasComponent<Mark>(onFirst));
  EXPECT_TRUE(ComponentExtensions::HasComponent<Engine::Transform>(onFirst));
}

}  // namespace
