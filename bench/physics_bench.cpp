// The cost of our physics layer against the same scene driven through Bullet directly.
//
// Step: 50 mixed bodies (boxes, spheres, capsules) dropped in a heap onto a floor, through a
// trigger volume, stepped 100 times (2 s: falling, landing, tumbling) per run; the scene is
// rebuilt, untimed, before each run. "step" is the time of one fixed step. The raw side does
// the work our layer does for the same scene: its trigger stays out of Bullet's pairing, and
// after each step it reads the poses of the bodies that moved and tests which bodies touch
// the trigger (bounds first, then GJK distance), as a Bullet user with a trigger volume would.
//
// SphereCast: a ball of radius 0.1 swept 5 units down onto the heap before it falls (the
// same poses in both worlds), once through
// Engine::Physics and once with Bullet's own closest-hit sweep, both meeting triggers (the
// trigger volume under the heap is among what the ball's path passes). "allocs" counts heap
// allocations (every allocator's, see AllocationCounter.h) per query.

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "testkit/AllocationCounter.h"

namespace {

constexpr int kBodies = 50;
constexpr int kStepsPerRun = 100;
constexpr float kStep = 0.02f;

enum class Kind { Box, Sphere, Capsule };

struct BodyPlan {
  Kind kind;
  Engine::Vector3 position;
};

std::vector<BodyPlan> Heap() {
  std::vector<BodyPlan> plans;
  for (int i = 0; i < kBodies; ++i) {
    const float x = static_cast<float>(i % 5) * 0.9f - 1.8f;
    const float z = static_cast<float>((i / 5) % 5) * 0.9f - 1.8f;
    const float y = 1.0f + static_cast<float>(i / 25) * 1.2f + 0.05f * static_cast<float>(i % 7);
    plans.push_back(BodyPlan{static_cast<Kind>(i % 3), Engine::Vector3(x, y, z)});
  }
  return plans;
}

void BuildOurs(Engine::World& world) {
  Engine::SceneObject& floor = world.CreateSceneObject("Floor");
  floor.GetTransform().SetPosition({0, -0.5f, 0});
  floor.AddComponent<Engine::BoxCollider>().SetSize({20, 1, 20});
  Engine::SceneObject& volume = world.CreateSceneObject("Volume");
  volume.GetTransform().SetPosition({0, 0.5f, 0});
  auto& trigger = volume.AddComponent<Engine::BoxCollider>();
  trigger.SetSize({3, 1, 3});
  trigger.SetIsTrigger(true);
  int index = 0;
  for (const BodyPlan& plan : Heap()) {
    Engine::SceneObject& object = world.CreateSceneObject("Body" + std::to_string(index++));
    object.GetTransform().SetPosition(plan.position);
    switch (plan.kind) {
      case Kind::Box:
        object.AddComponent<Engine::BoxCollider>().SetSize({0.5f, 0.5f, 0.5f});
        break;
      case Kind::Sphere:
        object.AddComponent<Engine::SphereCollider>().SetRadius(0.3f);
        break;
      case Kind::Capsule: {
        auto& capsule = object.AddComponent<Engine::CapsuleCollider>();
        capsule.SetRadius(0.2f);
        capsule.SetHeight(0.8f);
        break;
      }
    }
    object.AddComponent<Engine::RigidBody>();
  }
}

// The same scene as a Bullet user would set it up: one rigid body with its own shape and
// motion state per body, a static floor body and a trigger object.
struct RawScene {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  std::vector<std::unique_ptr<btMotionState>> states;
  std::vector<std::unique_ptr<btRigidBody>> bodies;
  btBoxShape triggerShape{btVector3(1.5f, 0.5f, 1.5f)};
  btCollisionObject trigger;
  std::vector<btTransform> poses;          // of the bodies, as read after each step
  std::vector<const btRigidBody*> inside;  // touching the trigger after the last step

  RawScene() {
    world.setGravity(btVector3(0, -9.81f, 0));
    Add(std::make_unique<btBoxShape>(btVector3(10, 0.5f, 10)), btVector3(0, -0.5f, 0), 0);
    trigger.setCollisionShape(&triggerShape);
    trigger.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, 0.5f, 0)));
    trigger.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                              btCollisionObject::CF_NO_CONTACT_RESPONSE);
    // Mask 0: it never pairs in Bullet's broadphase; its overlaps are tested after the step.
    world.addCollisionObject(&trigger, btBroadphaseProxy::SensorTrigger, 0);
    for (const BodyPlan& plan : Heap()) {
      const btVector3 at(plan.position.x, plan.position.y, plan.position.z);
      switch (plan.kind) {
        case Kind::Box:
          Add(std::make_unique<btBoxShape>(btVector3(0.25f, 0.25f, 0.25f)), at, 1);
          break;
        case Kind::Sphere:
          Add(std::make_unique<btSphereShape>(0.3f), at, 1);
          break;
        case Kind::Capsule:
          Add(std::make_unique<btCapsuleShape>(0.2f, 0.4f), at, 1);
          break;
      }
    }
  }
  void Step() {
    world.stepSimulation(kStep, 0, kStep);
    ReadPoses();
    FindOverlaps();
  }

  void ReadPoses() {
    poses.resize(bodies.size());
    for (size_t i = 0; i < bodies.size(); ++i) {
      if (bodies[i]->isActive()) bodies[i]->getMotionState()->getWorldTransform(poses[i]);
    }
  }

  void FindOverlaps() {
    inside.clear();
    const btTransform& triggerPose = trigger.getWorldTransform();
    btVector3 triggerMin, triggerMax;
    triggerShape.getAabb(triggerPose, triggerMin, triggerMax);
    for (const auto& body : bodies) {
      if (body->isStaticObject()) continue;
      btVector3 min, max;
      body->getCollisionShape()->getAabb(body->getWorldTransform(), min, max);
      if (!TestAabbAgainstAabb2(triggerMin, triggerMax, min, max)) continue;
      if (Touches(*body)) inside.push_back(body.get());
    }
  }

  bool Touches(const btRigidBody& body) const {
    const auto& shape = static_cast<const btConvexShape&>(*body.getCollisionShape());
    btGjkEpaSolver2::sResults distance;
    if (!btGjkEpaSolver2::Distance(&triggerShape, trigger.getWorldTransform(), &shape,
                                   body.getWorldTransform(), btVector3(1, 0, 0), distance)) {
      return true;
    }
    const btScalar gap = (distance.witnesses[0] - distance.witnesses[1]).length();
    return gap <= triggerShape.getMargin() + shape.getMargin();
  }

  ~RawScene() {
    for (auto& body : bodies)
      world.removeRigidBody(body.get());
    world.removeCollisionObject(&trigger);
  }

  void Add(std::unique_ptr<btCollisionShape> shape, const btVector3& at, float mass) {
    btVector3 inertia(0, 0, 0);
    if (mass > 0) shape->calculateLocalInertia(mass, inertia);
    states.push_back(
        std::make_unique<btDefaultMotionState>(btTransform(btQuaternion::getIdentity(), at)));
    bodies.push_back(std::make_unique<btRigidBody>(
        btRigidBody::btRigidBodyConstructionInfo(mass, states.back().get(), shape.get(), inertia)));
    world.addRigidBody(bodies.back().get());
    shapes.push_back(std::move(shape));
  }
};

// "allocs" per step here: Bullet's own (new contact pairs) and ours.
void CountSteps(benchmark::State& state, long long stepAllocations) {
  const double steps = static_cast<double>(state.iterations() * kStepsPerRun);
  state.counters["step"] =
      benchmark::Counter(steps, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["allocs"] = benchmark::Counter(static_cast<double>(stepAllocations) / steps);
}

void BM_StepOurLayer(benchmark::State& state) {
  long long stepAllocations = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto world = std::make_unique<Engine::World>();
    BuildOurs(*world);
    const long long before = Bench::AllocationCount();
    state.ResumeTiming();
    for (int i = 0; i < kStepsPerRun; ++i)
      world->Step(kStep);
    state.PauseTiming();
    stepAllocations += Bench::AllocationCount() - before;
    world.reset();
    state.ResumeTiming();
  }
  CountSteps(state, stepAllocations);
}
BENCHMARK(BM_StepOurLayer)->Unit(benchmark::kMillisecond);

void BM_StepRawBullet(benchmark::State& state) {
  long long stepAllocations = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto scene = std::make_unique<RawScene>();
    const long long before = Bench::AllocationCount();
    state.ResumeTiming();
    for (int i = 0; i < kStepsPerRun; ++i)
      scene->Step();
    benchmark::DoNotOptimize(scene->inside.data());
    state.PauseTiming();
    stepAllocations += Bench::AllocationCount() - before;
    scene.reset();
    state.ResumeTiming();
  }
  CountSteps(state, stepAllocations);
}
BENCHMARK(BM_StepRawBullet)->Unit(benchmark::kMillisecond);

void CountAllocations(benchmark::State& state, long long before) {
  state.counters["allocs"] =
      benchmark::Counter(static_cast<double>(Bench::AllocationCount() - before) /
                         static_cast<double>(state.iterations()));
}

void BM_SphereCastOurLayer(benchmark::State& state) {
  Engine::World world;
  BuildOurs(world);
  Engine::RaycastHit hit;
  Engine::Physics::SphereCast({0.1f, 6, 0.1f}, 0.1f, {0, -1, 0}, hit, 5);  // warms kept buffers
  const long long before = Bench::AllocationCount();
  for (auto _ : state) {
    const bool found = Engine::Physics::SphereCast({0.1f, 6, 0.1f}, 0.1f, {0, -1, 0}, hit, 5,
                                                   Engine::Physics::kAllLayers,
                                                   Engine::QueryTriggerInteraction::Collide);
    benchmark::DoNotOptimize(found);
  }
  CountAllocations(state, before);
}
BENCHMARK(BM_SphereCastOurLayer);


// Bullet's closest-hit sweep meeting every object, the trigger volume too, as ours is asked
// to (its trigger is out of Bullet's pairing, so the default filter would pass it by).
struct EveryObjectSweep : btCollisionWorld::ClosestConvexResultCallback {
  using ClosestConvexResultCallback::ClosestConvexResultCallback;
  bool needsCollision(btBroadphaseProxy*) const override { return true; }
};

void BM_SphereCastRawBullet(benchmark::State& state) {
  RawScene scene;
  btSphereShape ball(0.1f);
  const btTransform from(btQuaternion::getIdentity(), btVector3(0.1f, 6, 0.1f));
  const btTransform to(btQuaternion::getIdentity(), btVector3(0.1f, 1, 0.1f));
  const long long before = Bench::AllocationCount();
  for (auto _ : state) {
    EveryObjectSweep result(from.getOrigin(), to.getOrigin());
    scene.world.convexSweepTest(&ball, from, to, result);
    benchmark::DoNotOptimize(result.m_closestHitFraction);
  }
  CountAllocations(state, before);
}
BENCHMARK(BM_SphereCastRawBullet);

}  // namespace
