#include <gtest/gtest.h>

#include <vector>

#include "testkit/AllocationCount.h"
#include "tests/engine/physics/PhysicsTestWorld.h"

namespace {

using Engine::Physics;
using Engine::QueryTriggerInteraction;
using Engine::Vector3;

struct ScaleCase {
  const char* name;
  bool sphere;
  bool trigger;
};

class ScaledColliderTest : public Testing::PhysicsTestWorld {
 protected:
  // Whether a ray along +x at height `y` from the far left meets anything.
  static bool HitAt(float y) {
    return Physics::Raycast({-10, y, 0}, {1, 0, 0}, 20.0f, Physics::kAllLayers,
                            QueryTriggerInteraction::Collide);
  }
};

// A collider whose object a tween (or any code) scales, as a button pulsing does, takes its
// new size in place: a frame that scales it takes nothing from the heap, Bullet's included,
// and queries meet it at the size it has now.
TEST_F(ScaledColliderTest, AColliderScaledByCodeTakesItsSizeWithoutTakingFromTheHeap) {
  const std::vector<ScaleCase> cases = {
      {"box", false, false}, {"box trigger", false, true},
      {"sphere", true, false}, {"sphere trigger", true, true}};
  for (const ScaleCase& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::SceneObject& object = Place(c.name, {0, 0, 0});
    if (c.sphere) {
      auto& sphere = object.AddComponent<Engine::SphereCollider>();
      sphere.SetRadius(0.5f);
      sphere.SetIsTrigger(c.trigger);
    } else {
      AddBox(object, {1, 1, 1}, c.trigger);
    }
    Engine::Transform& transform = object.GetTransform();
    for (const float scale : {1.5f, 1.0f}) {  // warm the kept buffers
      transform.SetLocalScale({scale, scale, scale});
      StepPhysics();
    }
    EXPECT_FALSE(HitAt(0.8f));
    const long long before = Bench::AllocationCount();
    for (int frame = 1; frame <= 10; ++frame) {
      const float scale = 1.0f + 0.1f * static_cast<float>(frame);
      transform.SetLocalScale({scale, scale, scale});
      StepPhysics();
    }
    EXPECT_EQ(Bench::AllocationCount() - before, 0);
    EXPECT_TRUE(HitAt(0.8f)) << "twice the size reaches 1 up";
    EXPECT_FALSE(HitAt(1.2f));
    Engine::Object::DestroyNow(object);
    StepPhysics();
  }
}

}  // namespace
