/*
 * Fires a short burst of particles at a wall in a stepped test world and checks what the collision
 * step reports. The wall carries a recorder whose callback asks the particle system how many
 * events it holds for that wall, and the tests compare the sum with the 30 particles fired. Layer
 * masks, trigger colliders, bouncing and the lifetime of the event count are each covered.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/particles/ParticleTypes.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "tests/support/TestWorld.h"

namespace {

using Engine::ParticleSystem;
using Engine::SceneObject;

// Notes every particle hit its object gets, with the events the system counts at that time.
class HitRecorder : public Engine::Behaviour {
 public:
  using Super = Engine::Behaviour;
  struct Hit {
    std::string system;
    int32_t events;
  };
  std::vector<Hit> hits;

 protected:
  // The argument is the object that owns the particle system, not the wall. The count is read
  // inside the callback because it covers only the latest physics step and is gone later.
  void OnParticleHit(SceneObject& particleSystemObject) override {
    auto* system = particleSystemObject.GetComponent<ParticleSystem>();
    hits.push_back(Hit{particleSystemObject.Name(), system->GetCollisionEvents(GetSceneObject())});
  }
};

// A system 5 units in front of a wall on layer 3 fires 30 particles straight at it.
class ParticleCollisionTest : public Testing::TestWorld {
 protected:
  static constexpr int kLayer = 3;

  ParticleCollisionTest() {
    // Registered first so that the "ParticleSystem" type named in Fire's JSON can be built.
    Engine::RegisterParticleTypes();
    wall_ = &Create("Wall");
    wall_->SetLayer(kLayer);
    wall_->GetTransform().SetPosition({0, 0, 5});
    // The box is 1 deep around z = 5, so its front face is at z = 4.5 and its back face at z =
    // 5.5.
    wall_->AddComponent<Engine::BoxCollider>().SetSize({10, 10, 1});
    recorder_ = &wall_->AddComponent<HitRecorder>();
  }

  // `mask` has one bit per layer, so 1 << 3 hits only the wall's layer. Emitting 60 a second for
  // 0.5 s gives the 30 particles. A cone of radius 0 and angle 0 sends them all along +z from one
  // point, at 10 units a second.
  ParticleSystem& Fire(int32_t mask, bool bounce = false) {
    SceneObject& object =
        FromJson(R"({"name": "Gun", "components": [{"type": "ParticleSystem",
      "duration": 0.5, "looping": false, "rateOverTime": 60, "startSpeed": 10, "startSize": 0.2,
      "shape": {"type": "Cone", "radius": 0, "angle": 0},
      "collision": {"enabled": true, "collidesWith": )" +
                 std::to_string(mask) + R"(, "bounce": )" + (bounce ? "true" : "false") + "}}]}");
    return *object.GetComponent<ParticleSystem>();
  }
  int TotalEvents() const {
    int total = 0;
    for (const HitRecorder::Hit& hit : recorder_->hits)
      total += hit.events;
    return total;
  }

  SceneObject* wall_;
  HitRecorder* recorder_;
};

TEST_F(ParticleCollisionTest, EachHitIsOneEventAndTheParticleDies) {
  ParticleSystem& gun = Fire(1 << kLayer);
  StepFor(2.0);
  EXPECT_EQ(gun.ParticleCount(), 0);
  EXPECT_FALSE(gun.IsPlaying());
  EXPECT_EQ(TotalEvents(), 30);
  // One report per physics step that had hits, naming the system.
  ASSERT_FALSE(recorder_->hits.empty());
  // Fewer reports than particles means at least one report covered several hits.
  EXPECT_LT(recorder_->hits.size(), 30u);
  for (const HitRecorder::Hit& hit : recorder_->hits) {
    EXPECT_EQ(hit.system, "Gun");
    EXPECT_GE(hit.events, 1);
  }
}

TEST_F(ParticleCollisionTest, CollidersOffTheMaskAreNotHit) {
  ParticleSystem& gun = Fire(~(1 << kLayer));
  StepFor(1.0);
  EXPECT_TRUE(recorder_->hits.empty());
  ASSERT_EQ(gun.ParticleCount(), 30);
  // Beyond the back face, so the particle went through the wall and did not just stop short of it.
  EXPECT_GT(gun.LiveParticles()[0].position.z, 5.5f);
}

TEST_F(ParticleCollisionTest, TriggerCollidersAreNotHit) {
  wall_->GetComponent<Engine::BoxCollider>()->SetIsTrigger(true);
  // -1 sets every layer bit, so only the trigger flag can explain the missing hits.
  ParticleSystem& gun = Fire(-1);
  StepFor(1.0);
  EXPECT_TRUE(recorder_->hits.empty());
  EXPECT_EQ(gun.ParticleCount(), 30);
}

TEST_F(ParticleCollisionTest, BouncingParticlesLiveOnAndTurnBack) {
  ParticleSystem& gun = Fire(1 << kLayer, true);
  StepFor(1.0);
  EXPECT_EQ(TotalEvents(), 30);
  ASSERT_EQ(gun.ParticleCount(), 30);
  for (const Engine::Particle& p : gun.LiveParticles()) {
    // The bounce turns the velocity round and keeps its full speed.
    EXPECT_NEAR(p.velocity.z, -10.0f, 1e-3f);
    EXPECT_LT(p.position.z, 4.5f);
  }
}

TEST_F(ParticleCollisionTest, EventsAreThoseOfTheLatestPhysicsStep) {
  ParticleSystem& gun = Fire(1 << kLayer);
  // Stops at the first step with a hit, while the system still holds that step's events.
  ASSERT_TRUE(StepUntil([&] { return !recorder_->hits.empty(); }, 2.0));
  EXPECT_EQ(gun.GetCollisionEvents(*wall_), recorder_->hits.back().events);
  // Events are counted per object hit, and nothing struck the gun itself.
  EXPECT_EQ(gun.GetCollisionEvents(gun.GetSceneObject()), 0);
  StepFor(2.0);
  EXPECT_EQ(gun.GetCollisionEvents(*wall_), 0);  // nothing hit in the last step
}

}  // namespace
