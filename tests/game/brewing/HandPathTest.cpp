/*
 * Plays whole touch gestures through the real input path and checks what reaches the brewing
 * objects. A world point is projected by the camera to a pointer position, the touch selector
 * picks and drags what lies there, and the object's handlers answer with bus events and physics.
 * The results are read from the bus log, the cauldron's reports and the bodies themselves. Every
 * pointer change needs a world step before it shows.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "game/brewing/Flask.h"
#include "tests/game/brewing/BrewingWorld.h"

namespace {

using Engine::SceneObject;
using Engine::Vector3;
using Testing::Strings;

// The player's hand: a camera looking straight down on the shop from 20 units up, and a
// touch selection that drags flasks and ingredients level, as the mixing input does. The
// counter's top, where an ingredient waits, is at y = 1, beside the cauldron.
class HandPathTest : public Testing::BrewingWorld {
 protected:
  HandPathTest() {
    camera = FromJson(R"({"name": "Camera", "position": [0, 20, 0], "rotation": [90, 0, 0],
        "components": [{"type": "Camera"}]})")
                 .GetComponent<Engine::Camera>();
    FromJson(R"({"name": "Input", "components": [{"type": "TouchSelector", "layerMask": [9, 10],
        "drag": true, "dragPlane": "Horizontal"}]})");
    FromJson(R"({"name": "Counter", "position": [3, 0.5, 0], "components": [
        {"type": "BoxCollider", "size": [2, 1, 2]}]})");
    Cauldron();
  }

  void PointAt(const Vector3& at) {
    const Vector3 screen = camera->WorldToScreenPoint(at);
    world.GetInput().SetPointerPosition({screen.x, screen.y});
  }
  // The pointer is placed before the button goes down, so that the step sees the press at this
  // point and not at the last one.
  void Press(const Vector3& at) {
    PointAt(at);
    world.GetInput().PressPrimary();
    Step();
  }
  // The pointer stays where it was last put, so the object is let go there.
  void Release() {
    world.GetInput().ReleasePrimary();
    Step();
  }

  Engine::Camera* camera = nullptr;
};

TEST_F(HandPathTest, AnIngredientDraggedOverTheCauldronAndLetGoFallsIntoIt) {
  // Checks the setup itself, since the rest of the test counts on a view from straight above. The
  // tolerance allows for rounding in the 90 degree rotation.
  ASSERT_LT(glm::distance(camera->GetTransform().Forward(), Vector3(0, -1, 0)), 1e-5f);
  // The counter's top at 1 plus the ball's radius of 0.2 gives 1.2, so the nut starts at rest on
  // it. It is dynamic, which lets the test see it turn kinematic when held.
  SceneObject& nut = IngredientAt("Nut", {3, 1.2f, 0}, {{"X", 2}}, false, true);
  auto& body = *nut.GetComponent<Engine::RigidBody>();
  StepFor(0.1);

  Press(nut.GetTransform().Position());
  EXPECT_EQ(bus.events, Strings{"picked up:Nut"});
  EXPECT_TRUE(body.IsKinematic());
  // Picking up raises the nut by 0.5, from 1.2 to 1.7, which also lies within the sensor's span of
  // 0.5 to 2.5.
  EXPECT_NEAR(nut.GetTransform().Position().y, 1.7f, 0.01f) << "lifted off the counter";

  PointAt({0, 1.7f, 0});
  StepFor(0.1);
  EXPECT_LT(glm::distance(nut.GetTransform().Position(), Vector3(0, 1.7f, 0)), 0.2f);
  EXPECT_EQ(reports, Strings{"detected:Nut"}) << "the sensor's report reaches the cauldron's event";

  Release();
  EXPECT_FALSE(body.IsKinematic());
  EXPECT_EQ(bus.events, Strings{"picked up:Nut"}) << "let go over the cauldron: not dropped";
  ASSERT_TRUE(StepUntil([&] { return !nut.ActiveSelf(); }, 5.0));
  EXPECT_EQ(Count("added:Nut"), 1u);
  EXPECT_EQ(Count("lost:Nut"), 1u);
  // One detection, one addition and one loss make three, so nothing was reported twice on the way
  // down.
  EXPECT_EQ(reports.size(), 3u);
}

TEST_F(HandPathTest, AFlaskPickedByTouchIsAnnouncedOnce) {
  FromJson(R"({"name": "Flask", "layer": 9, "position": [-3, 1.5, 0], "components": [
      {"type": "BoxCollider", "size": [0.5, 1, 0.5]}, {"type": "Flask", "size": 2},
      {"type": "TouchSelectable",
       "onSelected": [{"target": "Flask", "call": "Flask.SelectedHandler"}]}]})");

  Press({-3, 1.5f, 0});
  // Holding on for more steps must not announce the flask again.
  Step(3);
  Release();

  EXPECT_EQ(bus.events, Strings{"flask picked:Flask"});
}

}  // namespace
