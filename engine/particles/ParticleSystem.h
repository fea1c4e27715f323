#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SeededRandom.h"
#include "engine/core/Ticks.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/particles/Particle.h"
#include "engine/particles/ParticleCollision.h"
#include "engine/particles/ParticleShape.h"

namespace Engine {

template <class T>
class ClassBuilder;
class PhysicsWorld;

// Emits particles from a shape and moves them in world space, once a frame in the
// animation phase, by the scaled frame time. The particles live in a pool of
// `maxParticles` that is only reallocated when that number changes; an emission that finds
// the pool full is dropped. The random numbers of a run come from a generator of its own,
// seeded at every Play from `randomSeed` (0: from the shared generator), so a run is
// reproducible.
//
// A playing system emits `rateOverTime` particles per second (the n-th one n / rate seconds
// after Play, or after the rate last changed, once the clock reaches that time): for
// `duration` seconds, or for ever when looping. A system that does not loop stops playing once its
// duration is over and its last particle has died; Stop ends the emission at once and lets the live
// particles play out.
//
// With the collision module on, every physics step tests each particle's way since the
// step before against the colliders; each hit is a collision event with the hit
// collider's scene object. After the step, each object hit gets one OnParticleHit (with
// this system's scene object) on its behaviours, however many particles hit it, and
// GetCollisionEvents tells how many did.
class ParticleSystem : public Behaviour {
 public:
  using Super = Behaviour;
  // Content asks for no bigger pool than this.
  static constexpr int32_t kMaxParticles = 10000;

  float duration = 5;  // seconds
  bool looping = true;
  bool playOnAwake = true;  // plays whenever the component becomes enabled
  float startLifetime = 5;  // seconds
  float startSpeed = 5;     // units per second
  float startSize = 1;      // diameter
  Color startColor;
  float gravityModifier = 0;  // times the physics world's gravity (9.81 units/s² down at first)
  int32_t maxParticles = 1000;
  float rateOverTime = 10;  // particles per second
  ParticleShape shape;
  int32_t randomSeed = 0;
  // When set, the particles are steered towards this transform: their velocity turns
  // towards it at `attractorStrength` (per second) and settles at `attractorSpeed`
  // (units per second); a particle within one step of it lands on it and stays.
  Ref<Transform> attractor;
  float attractorSpeed = 10;
  float attractorStrength = 4;
  ParticleCollision collision;

  void Play();
  void Stop();
  bool IsPlaying() const { return playing_; }
  int32_t ParticleCount() const { return count_; }
  std::span<const Particle> LiveParticles() const {
    return {particles_.data(), static_cast<size_t>(count_)};
  }
  // The collision events with `object` (a hit collider's scene object) in the latest
  // physics step.
  int32_t GetCollisionEvents(const SceneObject& object) const;

  static void Reflect(ClassBuilder<ParticleSystem>& c);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class ParticleService;

  // One frame of `delta` scaled time under `gravity` (units/s²).
  void Simulate(Ticks delta, const Vector3& gravity);
  void FitPool();
  void Move(Particle& particle, float dt, const Vector3& gravity) const;
  void Emit(Ticks delta);
  // Counts the particles due from now on from the rate in force, keeping those due before.
  void FollowRate();
  void EmitOne();
  void Kill(int32_t index);
  // One physics step of the collision module: finds the hits and counts them per object.
  void TestCollisions(PhysicsWorld& physics);
  void CountHit(SceneObject& object);

  struct HitCount {
    Ref<SceneObject> object;
    int32_t count;
  };

  std::vector<Particle> particles_;  // the pool; the first count_ are alive
  std::vector<HitCount> hits_;       // of the latest physics step, in the order first hit
  int32_t count_ = 0;
  SeededRandom random_{0};
  Ticks emitTime_ = 0;   // of emission since Play, held at the duration once that is over
  Ticks rateSince_ = 0;  // emission time from which emitRate_ counts
  float emitRate_ = 0;   // the rate counted from rateSince_
  int64_t emitted_ = 0;  // particles due since rateSince_ (emitted, or dropped on a full pool)
  bool playing_ = false;
  bool emitting_ = false;
};

}  // namespace Engine
