/*
 * Drives a touch selector with a simulated pointer and checks what it picks, what it reports and
 * how it drags. The fixture registers the types, creates one selector and aims a static target at
 * its own list of events. Recorders placed beside the selectables append to that list, so a test
 * reads the reports back in order as plain strings. Pointer helpers turn a world position into a
 * screen position, change the input and then step the world; the selector's answer is read after
 * that step.
 */
#include "engine/input/TouchSelector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/ClassBuilder.h"
#include "engine/input/InputTypes.h"
#include "engine/input/TouchSelectable.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using Engine::Ref;
using Engine::SceneObject;
using Engine::TouchSelectable;
using Engine::TouchSelector;
using Engine::Vector3;
using Strings = std::vector<std::string>;

// Notes "Name>selected" / "Name>released" for the selectable on its object, and checks that
// the selector passed is a live one.
class SelectionRecorder : public Engine::Behaviour {
 public:
  using Super = Engine::Behaviour;
  // Returned by reference so that the fixture can assign through the call. Null means that reports
  // are dropped.
  static Strings*& Target() {
    static Strings* target = nullptr;
    return target;
  }
  void Selected(Ref<TouchSelector> selector) { Note("selected", selector); }
  void Released(Ref<TouchSelector> selector) { Note("released", selector); }

  // Content finds the methods by these strings, as in "SelectionRecorder.Selected" in the last
  // test, so a rename has to be made in both places.
  static void Reflect(Engine::ClassBuilder<SelectionRecorder>& c) {
    c.Method("Selected", &SelectionRecorder::Selected)
        .Method("Released", &SelectionRecorder::Released);
  }

 private:
  void Note(const char* what, const Ref<TouchSelector>& selector) {
    // A null selector is written into the text: "Flask>selected without selector" fails the exact
    // comparisons, so no test needs an expectation of its own for the argument.
    if (Target()) Target()->push_back(Name() + ">" + what + (selector ? "" : " without selector"));
  }
};

// The UI fixture's camera at the origin looks along +z; the selector's mask leaves out
// layer 5. Boxes are 1 unit cubes unless said otherwise.
class TouchSelectorTest : public Testing::UiFixture {
 protected:
  static constexpr int kHiddenLayer = 5;

  TouchSelectorTest() {
    Engine::RegisterInputTypes();
    Engine::RegisterClass<SelectionRecorder>();
    SelectionRecorder::Target() = &events;
    selector = &Create("Input").AddComponent<TouchSelector>();
    selector->SetLayerMask(~(1 << kHiddenLayer));
  }
  // The list of events is destroyed before the base fixture. Clearing the target first keeps a
  // report sent while the scene is torn down from writing into a dead list.
  ~TouchSelectorTest() override { SelectionRecorder::Target() = nullptr; }

  // A cube at `position` on `layer`, with a recorded selectable when asked.
  SceneObject& Cube(const std::string& name, const Vector3& position, bool selectable = true,
                    int layer = 0) {
    SceneObject& object = Create(name);
    object.SetLayer(layer);
    object.GetTransform().SetPosition(position);
    object.AddComponent<Engine::BoxCollider>();
    if (selectable) Listen(object.AddComponent<TouchSelectable>());
    return object;
  }
  static void Listen(TouchSelectable& selectable) {
    // The recorder goes on the selectable's own object because Note reports the name of the object
    // it sits on.
    auto& recorder = selectable.GetSceneObject().AddComponent<SelectionRecorder>();
    selectable.OnSelected().AddListener({&recorder, &SelectionRecorder::Selected});
    selectable.OnReleased().AddListener({&recorder, &SelectionRecorder::Released});
  }

  Engine::Vector2 ScreenOf(const Vector3& world) const {
    const Vector3 screen = camera->WorldToScreenPoint(world);
    // Depth is dropped, since a pointer has none: world points on one line of sight give the same
    // press.
    return {screen.x, screen.y};
  }
  void PointAt(const Vector3& at) { world.GetInput().SetPointerPosition(ScreenOf(at)); }
  void Press(const Vector3& at) {
    PointAt(at);
    world.GetInput().PressPrimary();
    Step();
  }
  void MoveTo(const Vector3& at) {
    PointAt(at);
    Step();
  }
  void Release() {
    world.GetInput().ReleasePrimary();
    Step();
  }
  static Vector3 Position(const SceneObject& object) { return object.GetTransform().Position(); }

  TouchSelector* selector = nullptr;
  Strings events;
};

TEST_F(TouchSelectorTest, APressSelectsTheSelectableUnderThePointerAndTheReleaseIsReported) {
  SceneObject& flask = Cube("Flask", {0, 0, 10});

  Press({0.2f, 0.1f, 10});
  EXPECT_EQ(events, Strings{"Flask>selected"});
  EXPECT_EQ(selector->Selected(), flask.GetComponent<TouchSelectable>());

  Step(3);  // holding reports nothing more
  Release();
  EXPECT_EQ(events, (Strings{"Flask>selected", "Flask>released"}));
  EXPECT_EQ(selector->Selected(), nullptr);
}

TEST_F(TouchSelectorTest, WhatAPressSelects) {
  Cube("Flask", {-2, 0, 10});
  Cube("Crate", {2, 0, 10}, false);
  Cube("BottleBehindCrate", {2, 0, 14});
  Cube("Hidden", {0, 2, 10}, true, kHiddenLayer);
  Cube("Disabled", {-2, 2, 10}).GetComponent<TouchSelectable>()->SetEnabled(false);
  // A body whose selectable is on the body's object and whose collider is on a child.
  SceneObject& body = Create("Body");
  body.GetTransform().SetPosition({0, -2, 10});
  // Kinematic, so that gravity does not pull the body away while the cases step the world.
  body.AddComponent<Engine::RigidBody>().SetIsKinematic(true);
  Listen(body.AddComponent<TouchSelectable>());
  SceneObject& part = Create("Part", &body);
  // Puts the child's unit cube at (1, -2, 10), covering x from 0.5 to 1.5. The body's own position
  // at x = 0 is outside it, which the last case relies on.
  part.GetTransform().SetLocalPosition({1, 0, 0});
  part.AddComponent<Engine::BoxCollider>();

  struct Case {
    std::string name;
    Vector3 at;
    Strings expected;
  };
  const std::vector<Case> cases = {
      {"a selectable", {-2, 0, 10}, {"Flask>selected", "Flask>released"}},
      {"empty space", {4, 4, 10}, {}},
      {"a collider without a selectable", {2.3f, 0, 10}, {}},
      {"a layer outside the mask", {0, 2, 10}, {}},
      {"a disabled selectable", {-2, 2, 10}, {}},
      {"a body's collider on a child", {1, -2, 10}, {"Body>selected", "Body>released"}},
      {"the body's object itself has no collider there", {0, -2, 10}, {}},
  };
  for (const Case& c : cases) {
    // The cases share one scene and one list, so each starts with an empty list and ends with a
    // release; a selection left held would carry over into the next press.
    events.clear();
    Press(c.at);
    Release();
    EXPECT_EQ(events, c.expected) << c.name;
  }
}

TEST_F(TouchSelectorTest, OneObjectIsSelectedAtATime) {
  Cube("A", {-1, 0, 10});
  SceneObject& b = Cube("B", {1, 0, 10});

  Press({-1, 0, 10});
  MoveTo({1, 0, 10});  // moving over another object while held selects nothing new
  EXPECT_EQ(events, Strings{"A>selected"});
  Release();
  Press({1, 0, 10});

  EXPECT_EQ(events, (Strings{"A>selected", "A>released", "B>selected"}));
  EXPECT_EQ(selector->Selected(), b.GetComponent<TouchSelectable>());
}

TEST_F(TouchSelectorTest, DragMovesTheSelectionWithThePointerOnItsPlane) {
  struct Case {
    std::string name;
    Engine::DragPlane plane;
    Vector3 grab;     // where on the object the pointer presses
    Vector3 pointer;  // where the pointer then goes
    Vector3 expected;
  };
  // The camera looks down at 30 degrees, so the two planes give different points.
  const std::vector<Case> cases = {
      {"facing the camera, grabbed in the middle",
       Engine::DragPlane::FacingCamera,
       {0, 0, 10},
       {1, 1, 10},
       {1, 1, 10}},
      {"level, grabbed in the middle",
       Engine::DragPlane::Horizontal,
       {0, 0, 10},
       {1, 0, 12},
       {1, 0, 12}},
      {"level, grabbed off the middle keeps the offset",
       Engine::DragPlane::Horizontal,
       {0.3f, 0, 9.8f},
       {1.3f, 0, 11.8f},
       {1, 0, 12}},
  };
  // The height is 10 * tan(30 degrees) = 5.7735, so the camera's line of sight goes through (0, 0,
  // 10), the middle of the cube.
  camera->GetTransform().SetPosition({0, 5.7735f, 0});
  camera->GetTransform().SetEulerAnglesWorld({30, 0, 0});
  for (const Case& c : cases) {
    SceneObject& flask = Cube("Flask", {0, 0, 10});
    selector->SetDrag(true);
    selector->SetDragPlane(c.plane);
    if (c.plane == Engine::DragPlane::FacingCamera) {
      // A plane facing the camera through the object: points on it are at the object's depth.
      const Vector3 forward = camera->GetTransform().Forward();
      const Vector3 offset = c.pointer - Vector3(0, 0, 10);
      // Takes away the part of the offset that runs along the view. With offset (1, 1, 0) and
      // forward (0, -0.5, 0.866) the dot product is -0.5, so the target becomes about (1, 0.75,
      // 10.433), at the same depth as the object.
      const Vector3 onPlane = Vector3(0, 0, 10) + offset - forward * glm::dot(offset, forward);
      Press(c.grab);
      MoveTo(onPlane);
      EXPECT_NEAR(glm::distance(Position(flask), onPlane), 0, 1e-3f) << c.name;
      EXPECT_NEAR(glm::dot(Position(flask) - Vector3(0, 0, 10), forward), 0, 1e-4f) << c.name;
    } else {
      // The offset kept is object minus grab point. In the last case that is (0, 0, 10) - (0.3, 0,
      // 9.8) = (-0.3, 0, 0.2), and added to the pointer's (1.3, 0, 11.8) it gives (1, 0, 12).
      Press(c.grab);
      MoveTo(c.pointer);
      EXPECT_NEAR(glm::distance(Position(flask), c.expected), 0, 1e-3f) << c.name;
    }
    Release();
    const Vector3 left = Position(flask);
    MoveTo({-3, 0, 10});
    EXPECT_EQ(Position(flask), left) << c.name << ": the released object stays";
    // The next case puts its own flask at the same place, so this one must be gone at once or the
    // press could pick it instead.
    Engine::Object::DestroyNow(flask);
  }
}

TEST_F(TouchSelectorTest, DragStartsWhereTheSelectedHandlersLeftTheObject) {
  SceneObject& flask = Cube("Flask", {0, 0, 10});
  // Like an ingredient lifted off the counter when it is picked up.
  struct Lift {
    SceneObject* object;
    void Up(Ref<TouchSelector>) {
      object->GetTransform().SetPosition(object->GetTransform().Position() + Vector3(0, 0.5f, 0));
    }
  } lift{&flask};
  // Runs during the press. The drag then has to work at the lifted height 0.5, not at the height 0
  // where the cube was picked.
  flask.GetComponent<TouchSelectable>()->OnSelected().AddListener({&lift, &Lift::Up});
  selector->SetDrag(true);
  selector->SetDragPlane(Engine::DragPlane::Horizontal);

  Press({0, 0, 10});
  EXPECT_NEAR(Position(flask).y, 0.5f, 1e-5f) << "the first drag must not undo the lift";
  MoveTo({2, 0.5f, 10});
  EXPECT_NEAR(glm::distance(Position(flask), Vector3(2, 0.5f, 10)), 0, 1e-3f);
}

TEST_F(TouchSelectorTest, WithoutDragTheSelectionStaysPut) {
  SceneObject& flask = Cube("Flask", {0, 0, 10});
  // Drag is not switched on here, so the test also pins that it is off by default.
  Press({0, 0, 10});
  MoveTo({2, 1, 10});
  EXPECT_EQ(Position(flask), Vector3(0, 0, 10));
}

TEST_F(TouchSelectorTest, TheUiTakesThePointerBeforeTheWorld) {
  Cube("Flask", {0, 0, 10});
  // An image over the middle of the screen, where the flask is seen.
  auto& image = Element("Panel", CanvasObject(), {0, 0}, {200, 100})
                    .GetSceneObject()
                    .AddComponent<Engine::Image>();

  Press({0, 0, 10});
  Release();
  EXPECT_EQ(events, Strings{}) << "a press on the UI picked the flask behind it";

  image.SetRaycastTarget(false);
  Press({0, 0, 10});
  EXPECT_EQ(events, Strings{"Flask>selected"});
}

TEST_F(TouchSelectorTest, DisablingTheSelectorReleasesItsSelection) {
  SceneObject& flask = Cube("Flask", {0, 0, 10});
  Press({0, 0, 10});

  // The report has to come from this call itself, as no step runs before the expectations.
  selector->SetEnabled(false);
  EXPECT_EQ(events, (Strings{"Flask>selected", "Flask>released"}));
  EXPECT_EQ(selector->Selected(), nullptr);
  Release();
  EXPECT_EQ(events.size(), 2u) << "the release came after the selection was dropped";

  selector->SetEnabled(true);
  selector->SetDrag(true);
  Press({0, 0, 10});
  Engine::Object::DestroyNow(flask);  // a selection destroyed while held goes quietly
  MoveTo({1, 0, 10});
  Release();
  EXPECT_EQ(selector->Selected(), nullptr);
  // Two reports from the first round and one selected from the second; no released is sent for the
  // destroyed flask.
  EXPECT_EQ(events.size(), 3u);
}

TEST_F(TouchSelectorTest, ContentBindsTheReportsToOperationsTakingTheSelector) {
  FromJson(R"({"name": "Flask", "position": [0, 0, 10], "components": [
      {"type": "BoxCollider"},
      {"type": "SelectionRecorder"},
      {"type": "TouchSelectable",
       "onSelected": [{"target": "Flask", "call": "SelectionRecorder.Selected"}],
       "onReleased": [{"target": "Flask", "call": "SelectionRecorder.Released"}]}]})");
  FromJson(R"({"name": "PickInput", "components": [
      {"type": "TouchSelector", "layerMask": 1, "drag": true, "dragPlane": "Horizontal"}]})");
  // The fixture's selector would pick the flask too and double the reports, so the one from
  // content works alone. Its layer mask 1 stands for layer 0.
  selector->SetEnabled(false);

  Press({0, 0, 10});
  Release();
  EXPECT_EQ(events, (Strings{"Flask>selected", "Flask>released"}));
}

}  // namespace
