/*
 * Tests a component that hides its object's direct children when it wakes and shows them while its
 * key is held. The fixture builds a small tree from JSON with the key set to R; the second test
 * adds the component in code to see the default key. Input is pressed on the world and takes
 * effect in the following Step.
 */
#include <gtest/gtest.h>

#include "base/components/ActivateOnKeypress.h"
#include "base/components/RagdollAndKeyTypes.h"
#include "tests/support/TestWorld.h"

namespace {

using Engine::KeyCode;
using Engine::SceneObject;

// panel [ActivateOnKeypress]
//   first
//     nested (inactive)
//   second (inactive)
class ActivateOnKeypressTest : public Testing::TestWorld {
 protected:
  ActivateOnKeypressTest() {
    // The type has to be registered before FromJson can resolve "ActivateOnKeypress" by name.
    Tavik::Base::RegisterRagdollAndKeyTypes();
    SceneObject& made = FromJson(R"({"name": "panel", "children": [
        {"name": "first", "children": [{"name": "nested", "active": false}]},
        {"name": "second", "active": false}],
      "components": [{"type": "ActivateOnKeypress", "ActivationKey": "R"}]})");
    panel = &made;
    first = &panel->GetTransform().GetChild(0).GetSceneObject();
    nested = &first->GetTransform().GetChild(0).GetSceneObject();
    second = &panel->GetTransform().GetChild(1).GetSceneObject();
  }

  SceneObject* panel;
  SceneObject* first;
  SceneObject* nested;
  SceneObject* second;
};

TEST_F(ActivateOnKeypressTest, ChildrenAreHiddenAtWakeAndShownForGoodOnceTheKeyIsHeld) {
  EXPECT_FALSE(first->ActiveSelf());
  EXPECT_FALSE(second->ActiveSelf());

  world.GetInput().PressKey(KeyCode::Space);  // not its key
  Step(2);
  EXPECT_FALSE(first->ActiveSelf());
  world.GetInput().ReleaseKey(KeyCode::Space);

  world.GetInput().PressKey(KeyCode::R);
  Step();
  EXPECT_TRUE(first->ActiveSelf());
  EXPECT_TRUE(second->ActiveSelf());
  EXPECT_FALSE(nested->ActiveSelf());  // grandchildren keep their own state

  first->SetActive(false);  // hidden by someone else while the key is still held
  Step(3);
  // The component switches its children on in every step the key is held, not just on the press,
  // so the hidden child returns.
  EXPECT_TRUE(first->ActiveSelf());
  world.GetInput().ReleaseKey(KeyCode::R);
  Step(3);
  EXPECT_TRUE(first->ActiveSelf());
  EXPECT_TRUE(second->ActiveSelf());
}

TEST_F(ActivateOnKeypressTest, TheSpaceBarIsTheKeyUnlessContentSaysOtherwise) {
  SceneObject& plain = Create("plain");
  SceneObject& child = Create("child", &plain);
  // The child must already be attached here, because hiding happens at wake, within AddComponent
  // and before any step.
  plain.AddComponent<ActivateOnKeypress>();
  EXPECT_FALSE(child.ActiveSelf());
  world.GetInput().PressKey(KeyCode::Space);
  Step();
  EXPECT_TRUE(child.ActiveSelf());
}

}  // namespace
