/*
 * Runs the same physics scene twice in separate worlds and requires the final poses to match bit
 * for bit. Simulate builds the heap from fixed formulas, steps it, and packs every body's position
 * and rotation into a Snapshot. Nothing in the scene is random, so a difference would come from
 * the simulation itself or from state that outlives a world.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/engine/physics/PhysicsTestWorld.h"

namespace {

using Engine::SceneObject;
using Engine::Vector3;

// Every body's pose, as raw bits.
struct Snapshot {
  std::vector<float> values;
  // Compares bits and not values, so 0 and -0 differ and even the smallest drift shows. The sizes
  // are compared first, which keeps memcmp within both arrays.
  bool operator==(const Snapshot& other) const {
    return values.size() == other.values.size() &&
           std::memcmp(values.data(), other.values.data(), values.size() * sizeof(float)) == 0;
  }
};

// A heap of mixed bodies tumbling onto a floor and onto each other, with a trigger in the
// way, built in its own world and stepped 500 times.
Snapshot Simulate() {
  Engine::World world;
  auto place = [&world](const std::string& name, const Vector3& position) -> SceneObject& {
    SceneObject& object = world.CreateSceneObject(name);
    object.GetTransform().SetPosition(position);
    // The tilt is derived from the position, so bodies start at varied angles that are the same in
    // each run.
    object.GetTransform().SetRotation(Engine::Euler(position * 17.0f));
    return object;
  };
  place("Floor", {0, -0.5f, 0}).AddComponent<Engine::BoxCollider>().SetSize({20, 1, 20});
  place("Volume", {0, 1, 0}).AddComponent<Engine::BoxCollider>().SetIsTrigger(true);
  std::vector<Engine::RigidBody*> bodies;
  for (int i = 0; i < 24; ++i) {
    // The remainders stagger the column sideways, and each body starts 0.7 above the one before,
    // from 1.5 up to 1.5 + 0.7 * 23 = 17.6. They land one after another and knock into each other.
    SceneObject& object =
        place("Body" + std::to_string(i), {0.3f * (i % 4), 1.5f + 0.7f * i, 0.2f * (i % 3)});
    switch (i % 3) {
      case 0:
        object.AddComponent<Engine::BoxCollider>().SetSize({0.5f, 0.4f, 0.6f});
        break;
      case 1:
        object.AddComponent<Engine::SphereCollider>().SetRadius(0.3f);
        break;
      default:
        object.AddComponent<Engine::CapsuleCollider>().SetHeight(1);
        break;
    }
    // Kept in creation order, which gives both snapshots the same layout.
    bodies.push_back(&object.AddComponent<Engine::RigidBody>());
  }
  // 500 steps of 0.02 s make 10 s of simulated time.
  for (int step = 0; step < 500; ++step)
    world.Step(0.02f);

  Snapshot snapshot;
  for (Engine::RigidBody* body : bodies) {
    const Vector3 p = body->GetTransform().Position();
    const Engine::Quaternion q = body->GetTransform().Rotation();
    // Seven floats per body: three for position and four for rotation.
    snapshot.values.insert(snapshot.values.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
  }
  return snapshot;
}

TEST(DeterminismTest, TwoIdenticalWorldsEndBitIdentical) {
  // Done once, before either world is created, so both runs start from the same registered types.
  Engine::RegisterPhysicsTypes();
  const Snapshot first = Simulate();
  const Snapshot second = Simulate();
  EXPECT_TRUE(first == second);
  // Guards against two empty snapshots passing as equal: 24 bodies of 7 floats make 168.
  ASSERT_EQ(first.values.size(), 24u * 7u);
  EXPECT_LT(first.values[1], 3.0f);  // they did fall and pile up
}

}  // namespace
