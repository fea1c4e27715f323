#include "engine/ui/RectCollider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Ray.h"
#include "tests/engine/ui/UiFixture.h"
#include "testkit/AllocationCount.h"
#include "tests/support/MathExpectations.h"

namespace {

using Engine::Rect;
using Engine::Vector2;

// A 300 x 120 counter in the canvas's top-right corner, 40 in from both edges, with a
// collider fitted to it.
class RectColliderTest : public Testing::UiFixture {
 protected:
  static constexpr float kStep = 0.02f;

  RectColliderTest() {
    counter = &Element("Counter", CanvasObject(), {-40, -40}, {300, 120});
    counter->SetAnchorMin({1, 1});
    counter->SetAnchorMax({1, 1});
    counter->SetPivot({1, 1});
    counter->GetSceneObject().AddComponent<Engine::RectCollider>();
  }

  // Lays out and lets physics see the result.
  void Settle() { Step(2, kStep); }

  // The counter as drawn, in pixels.
  Rect Drawn() const {
    const Rect r = counter->ShownRect(counter->CanvasRect(), *canvas);
    const float s = canvas->ScaleFactor();
    return Rect{r.x * s, r.y * s, r.width * s, r.height * s};
  }

  // Whether a ray from the camera through a screen point hits the counter's collider.
  bool HitAt(Vector2 pixels) const {
    const Engine::Ray ray = camera->ScreenPointToRay(pixels);
    Engine::RaycastHit hit;
    return Engine::Physics::Raycast(ray.Origin(), ray.Direction(), hit, 100.0f) &&
           &hit.collider->GetSceneObject() == &counter->GetSceneObject();
  }

  // Points 5% of the size inside (or outside) each corner of the drawn rectangle.
  static std::vector<Vector2> NearCorners(const Rect& r, float inward) {
    std::vector<Vector2> points;
    for (const Vector2& corner : {Vector2{0, 0}, Vector2{1, 0}, Vector2{0, 1}, Vector2{1, 1}}) {
      const Vector2 towardsMiddle = Vector2{0.5f, 0.5f} - corner;  // ±0.5 on each axis
      const Vector2 fraction = corner + towardsMiddle * (0.1f * inward);
      points.push_back(Vector2{r.x, r.y} + r.Size() * fraction);
    }
    return points;
  }

  void ExpectCoversDrawnRect(const std::string& what) {
    const Rect drawn = Drawn();
    for (const Vector2& inside : NearCorners(drawn, 1.0f))
      EXPECT_TRUE(HitAt(inside)) << what << " inside at " << inside.x << ", " << inside.y;
    for (const Vector2& outside : NearCorners(drawn, -1.0f))
      EXPECT_FALSE(HitAt(outside)) << what << " outside at " << outside.x << ", " << outside.y;
  }

  Engine::RectTransform* counter = nullptr;
};

TEST_F(RectColliderTest, CoversTheDrawnRectOnEveryScreenShapeWithTheCanvasUnscaled) {
  struct Case {
    std::string name;
    int width, height;
  };
  const std::vector<Case> cases = {
      {"9:21", 1080, 2520}, {"9:16", 1080, 1920}, {"3:4", 1200, 1600}, {"9:16 small", 540, 960}};
  for (const Case& c : cases) {
    Engine::Screen::SetSize(c.width, c.height);
    Settle();
    ExpectCoversDrawnRect(c.name);
    Testing::ExpectNear(CanvasObject().GetTransform().LossyScale(), {1, 1, 1});
    Testing::ExpectNear(counter->GetTransform().LossyScale(), {1, 1, 1});
  }
}

TEST_F(RectColliderTest, FollowsTheElementWhereCodeMovesItAndThroughAScaledParent) {
  Settle();
  const Engine::Vector3 laid = counter->GetTransform().Position();
  counter->GetTransform().SetPosition(laid + Engine::Vector3{-2, -3, 0});
  Settle();
  ExpectCoversDrawnRect("moved");
  EXPECT_FALSE(HitAt(NearCorners(Drawn(), 1.0f)[3] + Vector2{0, 200}));

  // A parent scaled up does not scale the rectangle, so the box is scaled back down.
  Engine::SceneObject& holder = Create("Holder", &CanvasObject());
  holder.AddComponent<Engine::RectTransform>().SetSizeDelta({0, 0});
  holder.GetComponent<Engine::RectTransform>()->SetAnchorMax({1, 1});
  holder.GetComponent<Engine::RectTransform>()->SetAnchorMin({0, 0});
  holder.GetTransform().SetLocalScale({2, 2, 2});
  counter->GetTransform().SetParent(&holder.GetTransform(), false);
  counter->SetAnchoredPosition({-60, -40});  // a new layout place
  Settle();
  ExpectCoversDrawnRect("scaled parent");
  Testing::ExpectNear(
      counter->GetComponent<Engine::BoxCollider>()->Size() * 2.0f,
      counter->GetComponent<Engine::BoxCollider>()->Size() * counter->GetTransform().LossyScale());
}

// A box refitted to a new size keeps its Bullet shape and object: the refit of a screen turned
// or resized takes nothing from the heap, solid or trigger, and the box still covers the
// element.
TEST_F(RectColliderTest, ARefitResizesTheBoxInPlaceWithoutTakingFromTheHeap) {
  for (const bool trigger : {false, true}) {
    SCOPED_TRACE(trigger ? "trigger" : "solid");
    counter->GetComponent<Engine::BoxCollider>()->SetIsTrigger(trigger);
    for (int warm = 0; warm < 2; ++warm) {
      Engine::Screen::SetSize(1080, 1920);
      Settle();
      Engine::Screen::SetSize(1200, 1600);
      Settle();
    }
    const long long before = Bench::AllocationCount();
    Engine::Screen::SetSize(1080, 2520);
    Settle();
    EXPECT_EQ(Bench::AllocationCount() - before, 0);
    ExpectCoversDrawnRect("refitted");
  }
}

}  // namespace
