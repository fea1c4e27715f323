#include "engine/particles/ParticleService.h"

#include "engine/core/World.h"
#include "engine/core/WorldInternals.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {

namespace {

// What a physics world starts with, for worlds that have none.
const Vector3 kDefaultGravity(0, -9.81f, 0);

}  // namespace

ParticleService::ParticleService(World& world) : world_(world) {
  world.AddService(FramePhase::Animation, *this);
  world.AddService(FramePhase::FixedStep, collisionStep_);
}

ParticleService::~ParticleService() {
  world_.RemoveService(FramePhase::Animation, *this);
  world_.RemoveService(FramePhase::FixedStep, collisionStep_);
}

void ParticleService::Run(World& world) {
  const Ticks delta = world.GetTime().delta;
  const PhysicsWorld* physics = world.FindService<PhysicsWorld>();
  const Vector3 gravity = physics ? physics->Gravity() : kDefaultGravity;
  systems_.Run([delta, gravity](ParticleSystem& system) { system.Simulate(delta, gravity); });
}

void ParticleService::TestCollisions(World& world) {
  // Without a physics world there is no collider to hit.
  PhysicsWorld* physics = world.FindService<PhysicsWorld>();
  if (!physics) return;
  systems_.Run([physics](ParticleSystem& system) {
    system.TestCollisions(*physics);
    ReportHits(system);
  });
}

void ParticleService::ReportHits(ParticleSystem& system) {
  const Ref<ParticleSystem> alive(system);
  // Indexed and re-checked: a handler may destroy or disable anything, this system included.
  for (size_t i = 0; alive && i < system.hits_.size(); ++i) {
    const Ref<SceneObject> target = system.hits_[i].object;
    for (size_t c = 0; target && c < target->Components().size(); ++c) {
      auto* behaviour = dynamic_cast<Behaviour*>(target->Components()[c].get());
      if (!behaviour || !behaviour->IsActiveAndEnabled()) continue;
      WorldInternals::Runner(target->GetWorld())
          .DeliverParticleHit(*behaviour, system.GetSceneObject());
      if (!alive) return;
    }
  }
}

}  // namespace Engine
