/*
 * Checks how components are looked up on an object, below it and above it, how a required
 * component is added, and when an object's components version moves. The lookup tests share one
 * tree built by the fixture, with an inactive branch and a derived class in place of a plain Part
 * on one object. Expected results are compared by address, so finding an equal component on the
 * wrong object fails.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/content/ClassBuilder.h"
#include "tests/support/TestWorld.h"

namespace {

using Engine::Behaviour;
using Engine::Component;
using Engine::SceneObject;

class Part : public Behaviour {
 public:
  using Super = Behaviour;
};
// Stands in for Part in the tree, so a search for the base class has to accept a derived one.
class Special : public Part {};
class Other : public Behaviour {
 public:
  using Super = Behaviour;
};

// root [Part]
//   left [Other, Special]
//     leftLeaf [Part]
//   off (inactive) [Part]
//     offLeaf [Part]
//   right [Part]
class ComponentTest : public Testing::TestWorld {
 protected:
  // Members are initialised in the order of their declaration, not of this list, so each parent
  // must be declared before its children.
  ComponentTest()
      : root(Create("root")),
        left(Create("left", &root)),
        leftLeaf(Create("leftLeaf", &left)),
        off(Create("off", &root)),
        offLeaf(Create("offLeaf", &off)),
        right(Create("right", &root)) {
    // Only off itself is switched off; offLeaf is inactive through its parent.
    off.SetActive(false);
    for (SceneObject* object : {&root, &leftLeaf, &off, &offLeaf, &right}) {
      parts[object] = &object->AddComponent<Part>();
    }
    // Other goes on before Special, so a search for Behaviour finds Other while one for Part has
    // to pass over it.
    other = &left.AddComponent<Other>();
    special = &left.AddComponent<Special>();
  }

  SceneObject &root, &left, &leftLeaf, &off, &offLeaf, &right;
  // Holds no entry for left, whose Part is the Special; indexing it with left would insert a null
  // pointer.
  std::map<const SceneObject*, Part*> parts;
  Other* other = nullptr;
  Special* special = nullptr;
};

TEST_F(ComponentTest, GetComponentFindsTheFirstOfTheClassOrADerivedOne) {
  EXPECT_EQ(left.GetComponent<Part>(), special);
  EXPECT_EQ(left.GetComponent<Behaviour>(), other);
  EXPECT_EQ(left.GetComponent<Special>(), special);
  EXPECT_EQ(root.GetComponent<Other>(), nullptr);
  // The transform is found like any other component, though no test added it.
  EXPECT_EQ(root.GetComponent<Engine::Transform>(), &root.GetTransform());
  EXPECT_EQ(special->GetComponent<Other>(), other);  // through a component, the same
}

struct ChildrenCase {
  const char* description;
  const SceneObject* from;
  bool includeInactive;
  // In the order of the search; the first entry is also what the single lookup must return, and an
  // empty list stands for null.
  std::vector<Part*> expected;
};

TEST_F(ComponentTest, ComponentsInChildrenComeSelfFirstThenDepthFirst) {
  const std::vector<ChildrenCase> cases = {
      {"active only, from the top",
       &root,
       false,
       {parts[&root], special, parts[&leftLeaf], parts[&right]}},
      {"inactive included, from the top",
       &root,
       true,
       {parts[&root], special, parts[&leftLeaf], parts[&off], parts[&offLeaf], parts[&right]}},
      {"from an inactive object, active only", &off, false, {}},
      {"from an inactive object, inactive included", &off, true, {parts[&off], parts[&offLeaf]}},
      {"from a leaf", &leftLeaf, false, {parts[&leftLeaf]}},
  };
  for (const ChildrenCase& c : cases) {
    SCOPED_TRACE(c.description);
    EXPECT_EQ(c.from->GetComponentsInChildren<Part>(c.includeInactive), c.expected);
    // The single form has to agree with the list form, including null where nothing qualifies.
    EXPECT_EQ(c.from->GetComponentInChildren<Part>(c.includeInactive),
              c.expected.empty() ? nullptr : c.expected.front());
  }
  // Neither class is on the root itself, so both searches have to go down to left.
  EXPECT_EQ(root.GetComponentInChildren<Other>(), other);
  EXPECT_EQ(root.GetComponentsInChildren<Special>(), std::vector<Special*>{special});
}

TEST_F(ComponentTest, ComponentInParentLooksAtSelfThenUpwards) {
  EXPECT_EQ(leftLeaf.GetComponentInParent<Part>(), parts[&leftLeaf]);
  // The leaf has no Other, so the search climbs one level to left.
  EXPECT_EQ(leftLeaf.GetComponentInParent<Other>(), other);
  EXPECT_EQ(leftLeaf.GetComponentInParent<Special>(), special);
  EXPECT_EQ(root.GetComponentInParent<Other>(), nullptr);
  // From below an inactive object: the inactive ones are passed over unless asked for.
  EXPECT_EQ(offLeaf.GetComponentInParent<Part>(), parts[&root]);
  EXPECT_EQ(offLeaf.GetComponentInParent<Part>(true), parts[&offLeaf]);
}

class Needed : public Behaviour {
 public:
  using Super = Behaviour;
};
class Needy : public Behaviour {
 public:
  using Super = Behaviour;
  // Noted during Wake, because a look after AddComponent returns could not tell whether Needed was
  // there in time.
  bool sawNeededAtWake = false;
  static void Reflect(Engine::ClassBuilder<Needy>& c) { c.RequireComponent<Needed>(); }

 protected:
  void Wake() override { sawNeededAtWake = GetComponent<Needed>() != nullptr; }
};

TEST_F(ComponentTest, AddingAClassAddsTheComponentItRequiresFirstAndOnlyOnce) {
  Engine::RegisterClass<Needy>();
  SceneObject& object = Create("needy");

  Needy& first = object.AddComponent<Needy>();
  // Needed is already present from the first add, so this one brings only a second Needy.
  object.AddComponent<Needy>();

  const auto& components = object.Components();
  ASSERT_EQ(components.size(), 4u);  // Transform, Needed, Needy, Needy
  EXPECT_NE(dynamic_cast<Needed*>(components[1].get()), nullptr);
  // Index 2 puts the requiring component right behind the one it needed.
  EXPECT_EQ(components[2].get(), &first);
  EXPECT_TRUE(first.sawNeededAtWake);
  EXPECT_EQ(object.GetComponents<Needed>().size(), 1u);

  // An object that has one already gets no second one.
  SceneObject& ready = Create("ready");
  ready.AddComponent<Needed>();
  ready.AddComponent<Needy>();
  EXPECT_EQ(ready.GetComponents<Needed>().size(), 1u);
}

TEST_F(ComponentTest, TheComponentsVersionChangesWhenAComponentIsAddedOrRemovedOnly) {
  std::vector<uint64_t> seen{left.ComponentsVersion()};
  EXPECT_NE(seen.back(), 0u);  // 0 is left to readers for "never looked"
  // Compares with the version seen last and then records the current one, so each call covers just
  // the steps since the call before. The version must grow, not merely differ.
  const auto changed = [&] {
    const bool grew = left.ComponentsVersion() > seen.back();
    seen.push_back(left.ComponentsVersion());
    return grew;
  };
  Part& added = left.AddComponent<Part>();
  EXPECT_TRUE(changed());
  // The second way of adding, which takes over a component already made, has to move the version
  // too.
  left.AddComponentAsListed(std::make_unique<Other>());
  EXPECT_TRUE(changed());
  // Switching the component or its object off and on leaves the set of components as it was; one
  // check covers all three calls.
  added.SetEnabled(false);
  left.SetActive(false);
  left.SetActive(true);
  EXPECT_FALSE(changed());
  // Removes at once, so the version has moved by the next line; added must not be used after this.
  Component::DestroyNow(added);
  EXPECT_TRUE(changed());
  // The component stays in place until Step ends the frame, and only then does the version move.
  Component::Destroy(*other);  // at the end of the frame
  EXPECT_FALSE(changed());
  Step();
  EXPECT_TRUE(changed());
}

}  // namespace
