/*
 * Checks how a particle system emits, moves and retires its particles when a test world steps it.
 * Systems are built from JSON component fields, stepped for a fixed time, and then read through
 * their live particles. Parameterised tests cover emission counts and emitter shapes. The others
 * cover stopping and restarting, random seeds, gravity, the attractor and a pool that shrinks
 * while in use.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/particles/ParticleTypes.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/support/TestWorld.h"

namespace {

using Engine::ParticleSystem;
using Engine::Vector3;

class ParticleSystemTest : public Testing::TestWorld {
 protected:
  ParticleSystemTest() { Engine::RegisterParticleTypes(); }

  // A system built from the given component fields.
  ParticleSystem& System(const std::string& fields, const std::string& name = "Burst") {
    // `fields` is pasted inside the component object, so it must be a comma-separated list of JSON
    // members without braces or a trailing comma.
    Engine::SceneObject& object =
        FromJson(R"({"name": ")" + name + R"(", "components": [{"type": "ParticleSystem", )" +
                 fields + "}]}");
    return *object.GetComponent<ParticleSystem>();
  }
  // Returns copies, so the positions can still be compared after the system has stepped on or been
  // destroyed.
  static std::vector<Vector3> Positions(const ParticleSystem& system) {
    std::vector<Vector3> positions;
    for (const Engine::Particle& p : system.LiveParticles())
      positions.push_back(p.position);
    return positions;
  }
};

// Live particles after some seconds of a system's emission.
struct CountCase {
  const char* description;
  const char* fields;
  double seconds;
  int expected;
  bool playing;
};

// GoogleTest finds this by argument-dependent lookup and prints the description for a failing
// case, so it must stay in the same namespace as CountCase.
void PrintTo(const CountCase& c, std::ostream* out) {
  *out << c.description;
}

class ParticleCountTest : public ParticleSystemTest,
                          public ::testing::WithParamInterface<CountCase> {};

TEST_P(ParticleCountTest, EmitsAtItsRateWithinItsPool) {
  ParticleSystem& system = System(GetParam().fields);
  StepFor(GetParam().seconds);
  EXPECT_EQ(system.ParticleCount(), GetParam().expected);
  EXPECT_EQ(system.IsPlaying(), GetParam().playing);
}

// 6 a second for 2 s makes 12 particles. The last is emitted by 2 s and lives 10 s, so the system
// is empty by 12.1 s.
constexpr const char* kBurst =
    R"("duration": 2, "looping": false, "rateOverTime": 6, "startLifetime": 10)";
// Lifetime times rate bounds the number alive: 0.5 * 6 = 3.
constexpr const char* kShortLived =
    R"("duration": 2, "looping": false, "rateOverTime": 6, "startLifetime": 0.5)";

// A system that has finished emitting still counts as playing while particles live, as the row at
// 5 s shows. The pool row would reach 12 without its limit of 10, and the looping row passes its 1
// s duration to reach 10 * 3 = 30.
INSTANTIATE_TEST_SUITE_P(
    Emission, ParticleCountTest,
    ::testing::Values(
        CountCase{"half the duration", kBurst, 1.0, 6, true},
        CountCase{"the whole duration", kBurst, 2.0, 12, true},
        CountCase{"nothing after the duration", kBurst, 5.0, 12, true},
        CountCase{"stops playing when the last one dies", kBurst, 12.1, 0, false},
        // Lifetime 0.5 s at 6/s: three alive at a time.
        CountCase{"particles die at their lifetime", kShortLived, 1.5, 3, true},
        CountCase{"a full pool drops emissions",
                  R"("duration": 2, "looping": false, "rateOverTime": 6, "startLifetime": 10,
                                   "maxParticles": 10)",
                  3.0, 10, true},
        CountCase{"looping emits on", R"("duration": 1, "rateOverTime": 10, "startLifetime": 10)",
                  3.0, 30, true},
        CountCase{"no play on awake", R"("playOnAwake": false, "rateOverTime": 10)", 1.0, 0,
                  false}));

TEST_F(ParticleSystemTest, StopEndsTheEmissionAndLetsParticlesPlayOut) {
  ParticleSystem& system = System(R"("rateOverTime": 10, "startLifetime": 1)");
  StepFor(0.5);
  ASSERT_EQ(system.ParticleCount(), 5);
  system.Stop();
  // Stop clears the playing state at once, although five particles are still alive. That differs
  // from a system whose duration has run out.
  EXPECT_FALSE(system.IsPlaying());
  StepFor(0.5);
  EXPECT_EQ(system.ParticleCount(), 5);  // the oldest is just short of its 1 s lifetime
  // Now 1.6 s in. The last particle was emitted by 0.5 s and so has died by 1.5 s.
  StepFor(0.6);
  EXPECT_EQ(system.ParticleCount(), 0);
  // Play starts the emission again after a stop, and half a second gives 5 particles as before.
  system.Play();
  StepFor(0.5);
  EXPECT_EQ(system.ParticleCount(), 5);
}

TEST_F(ParticleSystemTest, TheSameSeedGivesTheSameRun) {
  const std::string fields = R"("rateOverTime": 20, "randomSeed": 7, "shape": {"type": "Sphere"})";
  ParticleSystem& first = System(fields, "A");
  ParticleSystem& second = System(fields, "B");
  ParticleSystem& other =
      System(R"("rateOverTime": 20, "randomSeed": 8, "shape": {"type": "Sphere"})", "C");
  StepFor(0.5);
  ASSERT_EQ(first.ParticleCount(), 10);
  // Compared exactly: equal seeds must give the same draws in the same order, even with three
  // systems stepping side by side in one world.
  EXPECT_EQ(Positions(first), Positions(second));
  EXPECT_NE(Positions(first), Positions(other));
}

TEST_F(ParticleSystemTest, WithoutASeedARunFollowsTheSharedGenerator) {
  // Resets the shared generator before the system is created, so that whatever the system draws
  // from it depends only on `sharedSeed`.
  auto run = [this](uint64_t sharedSeed) {
    Engine::Random::InitState(sharedSeed);
    ParticleSystem& system = System(R"("rateOverTime": 20, "shape": {"type": "Box"})");
    StepFor(0.25);
    std::vector<Vector3> positions = Positions(system);
    // Removed before the next run, so that each run steps a single system. The positions were
    // copied out first.
    Engine::Object::DestroyNow(system.GetSceneObject());
    return positions;
  };
  EXPECT_EQ(run(3), run(3));
  EXPECT_NE(run(3), run(4));
}

// Where a shape puts its particles and where it sends them, for a system turned so that its
// forward axis is world +x.
struct ShapeCase {
  const char* description;
  const char* shape;
  // `offset` is measured from the system's position in world axes, and `direction` is the velocity
  // divided by the start speed, so it has unit length.
  std::function<bool(const Vector3& offset, const Vector3& direction)> fits;
};

void PrintTo(const ShapeCase& c, std::ostream* out) {
  *out << c.description;
}

class ParticleShapeTest : public ParticleSystemTest,
                          public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(ParticleShapeTest, EmitsFromItsShape) {
  ParticleSystem& system =
      System(R"("rateOverTime": 600, "startSpeed": 2, "shape": )" + std::string(GetParam().shape));
  // A yaw of 90 degrees turns +z onto +x. The position is away from the origin so that a shape
  // placed without the system's transform would fail.
  system.GetTransform().SetPositionAndRotation({10, 0, 0}, Engine::Euler({0, 90, 0}));
  // One step at 600 a second yields 10 particles, so it lasts 1/60 s. They are checked where they
  // were born: at speed 2 a step's travel is about 0.033, far beyond the 1e-4 allowed off the
  // cone's disc.
  Step();
  ASSERT_EQ(system.ParticleCount(), 10);
  for (const Engine::Particle& p : system.LiveParticles()) {
    const Vector3 offset = p.position - Vector3(10, 0, 0);
    EXPECT_NEAR(glm::length(p.velocity), 2.0f, 1e-4f);
    EXPECT_TRUE(GetParam().fits(offset, p.velocity / 2.0f))
        << offset.x << " " << offset.y << " " << offset.z;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ParticleShapeTest,
    ::testing::Values(
        ShapeCase{"sphere: inside the ball, outwards", R"({"type": "Sphere", "radius": 2})",
                  [](const Vector3& o, const Vector3& d) {
                    // The dot product of two unit vectors is near 1 only when they agree, so the
                    // particle must head straight away from the centre.
                    return glm::length(o) <= 2.0001f && glm::dot(glm::normalize(o), d) > 0.9999f;
                  }},
        ShapeCase{"cone: on the disc across forward, within the angle",
                  R"({"type": "Cone", "radius": 1, "angle": 30})",
                  [](const Vector3& o, const Vector3& d) {
                    // The disc lies in the plane x = 0. For a unit direction, d.x is the cosine of
                    // its angle to the axis, so 30 degrees allows nothing below about 0.866.
                    return std::abs(o.x) < 1e-4f && glm::length(o) <= 1.0001f &&
                           d.x >= std::cos(glm::radians(30.0f)) - 1e-4f;
                  }},
        ShapeCase{"box: inside the box, forwards", R"({"type": "Box", "boxSize": [2, 4, 6]})",
                  [](const Vector3& o, const Vector3& d) {
                    // The box turns with the system: its depth (6) lies along world x.
                    return std::abs(o.x) <= 3.0001f && std::abs(o.y) <= 2.0001f &&
                           std::abs(o.z) <= 1.0001f && d.x > 0.9999f;
                  }}));

TEST_F(ParticleSystemTest, GravityPullsParticlesDown) {
  // With room for one particle, the first step fills the pool and nothing more is emitted. The
  // particle read at the end has therefore been falling for the whole second stepped after it.
  ParticleSystem& system =
      System(R"("rateOverTime": 60, "startSpeed": 0, "gravityModifier": 2, "maxParticles": 1)");
  Step();
  StepFor(1.0);
  ASSERT_EQ(system.ParticleCount(), 1);
  // Modifier times gravity times time: 2 * -9.81 * 1 = -19.62.
  EXPECT_NEAR(system.LiveParticles()[0].velocity.y, -2 * 9.81f, 1e-3f);
}

TEST_F(ParticleSystemTest, GravityIsThePhysicsWorlds) {
  // Sideways gravity shows that the value comes from the world's physics service and not from a
  // constant. After 1 s, 2 * 1 gives a speed of 2 along x.
  world.Service<Engine::PhysicsWorld>().SetGravity({1, 0, 0});
  ParticleSystem& system =
      System(R"("rateOverTime": 60, "startSpeed": 0, "gravityModifier": 2, "maxParticles": 1)");
  Step();
  StepFor(1.0);
  ASSERT_EQ(system.ParticleCount(), 1);
  EXPECT_NEAR(system.LiveParticles()[0].velocity.x, 2.0f, 1e-4f);
}

TEST_F(ParticleSystemTest, AnAttractorGathersTheParticlesOnIt) {
  Engine::SceneObject& counter = FromJson(R"({"name": "Counter", "position": [5, 3, 0]})");
  ParticleSystem& system = System(R"("rateOverTime": 100, "duration": 0.1, "looping": false,
      "shape": {"type": "Sphere"})");
  // The particles start around the origin, and the target is a transform in the same world. 100 a
  // second for 0.1 s gives the 10 particles that must all have reached it.
  system.attractor = &counter.GetTransform();
  StepFor(3.0);
  ASSERT_EQ(system.ParticleCount(), 10);
  for (const Engine::Particle& p : system.LiveParticles()) {
    EXPECT_LT(glm::length(p.position - Vector3(5, 3, 0)), 1e-3f);
  }
}

TEST_F(ParticleSystemTest, ShrinkingThePoolDropsTheExtraParticles) {
  ParticleSystem& system = System(R"("rateOverTime": 20)");
  StepFor(1.0);
  ASSERT_EQ(system.ParticleCount(), 20);
  // Lowering the limit takes effect in the next step, which must drop 15 of the 20 live particles
  // and add none.
  system.maxParticles = 5;
  Step();
  EXPECT_EQ(system.ParticleCount(), 5);
}

}  // namespace
