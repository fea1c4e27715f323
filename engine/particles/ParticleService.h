#pragma once

#include "engine/core/FrameService.h"
#include "engine/core/RunList.h"
#include "engine/core/WorldService.h"

namespace Engine {

class ParticleSystem;

// Runs the world's enabled particle systems: moves their particles once a frame in the
// animation phase (a stopped, empty system costs one test), and every physics step tests
// the collision modules against the physics world's colliders and reports the hits.
class ParticleService : public WorldService, public FrameService {
 public:
  explicit ParticleService(World& world);
  ~ParticleService() override;

  void Run(World& world) override;

  RunList<ParticleSystem>& Systems() { return systems_; }
  const RunList<ParticleSystem>& Systems() const { return systems_; }

 private:
  // The physics-step half of the service.
  class CollisionStep : public FrameService {
   public:
    explicit CollisionStep(ParticleService& owner) : owner_(owner) {}
    void Run(World& world) override { owner_.TestCollisions(world); }

   private:
    ParticleService& owner_;
  };

  void TestCollisions(World& world);
  // OnParticleHit on the behaviours of every object the system hit in this step.
  static void ReportHits(ParticleSystem& system);

  World& world_;
  RunList<ParticleSystem> systems_;
  CollisionStep collisionStep_{*this};
};

}  // namespace Engine
