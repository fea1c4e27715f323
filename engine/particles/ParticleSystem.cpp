/*
 * Runs one emitter's particles through two separate passes. Simulate ages, kills and moves the
 * live ones, then emits what has fallen due; TestCollisions later sweeps each particle from where
 * it was last tested to where it is now. Both work on a packed pool whose first count_ slots are
 * alive, so a kill moves the last live particle into the gap and both loops run from the top down.
 * Emission is counted from the start of the current rate, not added up frame by frame, so rounding
 * does not build up.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/content/ClassBuilder.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleService.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {

namespace {

// The smallest ball a particle is swept as, so that a particle of size 0 still hits.
constexpr float kMinRadius = 1e-3f;

}  // namespace

// The range on maxParticles applies to this registration only: code may assign the field directly,
// and FitPool then holds it to no more than a floor of 0.
void ParticleSystem::Reflect(ClassBuilder<ParticleSystem>& c) {
  c.Field("duration", &ParticleSystem::duration)
      .Field("looping", &ParticleSystem::looping)
      .Field("playOnAwake", &ParticleSystem::playOnAwake)
      .Field("startLifetime", &ParticleSystem::startLifetime)
      .Field("startSpeed", &ParticleSystem::startSpeed)
      .Field("startSize", &ParticleSystem::startSize)
      .Field("startColor", &ParticleSystem::startColor)
      .Field("gravityModifier", &ParticleSystem::gravityModifier)
      .Field("maxParticles", &ParticleSystem::maxParticles, 0, kMaxParticles)
      .Field("rateOverTime", &ParticleSystem::rateOverTime)
      .Field("shape", &ParticleSystem::shape)
      .Field("randomSeed", &ParticleSystem::randomSeed)
      .Field("attractor", &ParticleSystem::attractor)
      .Field("attractorSpeed", &ParticleSystem::attractorSpeed)
      .Field("attractorStrength", &ParticleSystem::attractorStrength)
      .Field("collision", &ParticleSystem::collision);
}

void ParticleSystem::OnEnable() {
  GetSceneObject().GetWorld().Service<ParticleService>().Systems().Add(*this);
  if (playOnAwake) Play();
}

// Only the hit counts are cleared. The pool and playing_ stay as they are, so a Play on enabling
// returns early if the run was still going.
void ParticleSystem::OnDisable() {
  if (auto* service = GetSceneObject().GetWorld().FindService<ParticleService>()) {
    service->Systems().Remove(*this);
  }
  hits_.clear();
}

void ParticleSystem::Play() {
  if (playing_) return;
  // The cast through uint32_t keeps a negative seed within 32 bits: -1 becomes 4294967295 and is
  // not sign-extended to 64 bits.
  const uint64_t seed =
      randomSeed != 0
          ? static_cast<uint64_t>(static_cast<uint32_t>(randomSeed))
          : static_cast<uint64_t>(Random::Range(1, std::numeric_limits<int32_t>::max()));
  random_ = SeededRandom(seed);
  playing_ = true;
  emitting_ = true;
  emitTime_ = 0;
  rateSince_ = 0;
  // Starting from the current rate keeps the first Emit from calling FollowRate. Particles still
  // alive from an earlier run are left in the pool.
  emitRate_ = rateOverTime;
  emitted_ = 0;
}

void ParticleSystem::Stop() {
  playing_ = false;
  emitting_ = false;
}

void ParticleSystem::Simulate(Ticks delta, const Vector3& gravity) {
  // A stopped system is still simulated while particles are alive; they have to age and die here.
  if (!playing_ && count_ == 0) return;
  FitPool();
  const float dt = static_cast<float>(ToSeconds(delta));
  // Kill fills slot i from the end of the live range. Going down, that particle has already been
  // aged and moved in this pass; going up, it would be skipped for a frame.
  for (int32_t i = count_ - 1; i >= 0; --i) {
    Particle& particle = particles_[i];
    particle.age = Later(particle.age, delta);
    if (Reached(particle.age, particle.lifetime)) {
      Kill(i);
    } else {
      Move(particle, dt, gravity);
    }
  }
  // Emission comes after the loop, so a new particle is neither aged nor moved until the next
  // frame, and slots freed by this frame's deaths can be used again.
  if (emitting_) Emit(delta);
  if (playing_ && !emitting_ && count_ == 0) playing_ = false;
}

void ParticleSystem::FitPool() {
  const size_t wanted = static_cast<size_t>(std::max(0, maxParticles));
  if (particles_.size() == wanted) return;
  // count_ is cut before the resize so that it never exceeds the pool. The particles lost are
  // those in the highest slots, which need not be the oldest, because Kill reorders them.
  count_ = std::min(count_, static_cast<int32_t>(wanted));
  particles_.resize(wanted);
  particles_.shrink_to_fit();
}

void ParticleSystem::Kill(int32_t index) {
  // The last live particle takes the dead one's place: the pool stays packed.
  particles_[index] = particles_[count_ - 1];
  --count_;
}

// Velocity is changed first and the position then moves by the new velocity. The attractor blends
// the velocity after gravity has been added, so it damps gravity's pull as well.
void ParticleSystem::Move(Particle& particle, float dt, const Vector3& gravity) const {
  particle.velocity += gravity * (gravityModifier * dt);
  if (const Transform* target = attractor.Get()) {
    const Vector3 toTarget = target->Position() - particle.position;
    const float distance = glm::length(toTarget);
    if (distance <= attractorSpeed * dt) {
      // Within one step of the target: it arrives and stays rather than circling it.
      particle.position += toTarget;
      particle.velocity = Vector3(0, 0, 0);
      return;
    }
    // The exponential makes the turn independent of the frame length: at strength 4, one 0.1 s
    // step keeps e^-0.4 = 67% of the old velocity, and two 0.05 s steps keep e^-0.2 twice, the
    // same 67%.
    const float turn = 1 - std::exp(-attractorStrength * dt);
    particle.velocity = glm::mix(particle.velocity, toTarget * (attractorSpeed / distance), turn);
  }
  particle.position += particle.velocity * dt;
}

void ParticleSystem::Emit(Ticks delta) {
  if (rateOverTime != emitRate_) FollowRate();
  emitTime_ = Later(emitTime_, delta);
  if (!looping) {
    const Ticks end = std::max<Ticks>(0, ToTicks(duration));
    // Holding the clock at the end makes the last frame emit just what was due by then. Clearing
    // emitting_ does not cut this call short, so those particles still come out below.
    emitTime_ = std::min(emitTime_, end);
    if (Reached(emitTime_, end)) emitting_ = false;
  }
  const int64_t due = CountReached(emitTime_ - rateSince_, emitRate_);
  // What finds the pool full is dropped.
  const int64_t room = static_cast<int64_t>(particles_.size()) - count_;
  const int64_t emitted = std::min(due - emitted_, room);
  // The whole of due is booked, not just what fitted, so dropped particles are not made up for
  // later. With due 12, emitted_ 4 and room 3, three are made and five are lost.
  emitted_ = due;
  for (int64_t n = 0; n < emitted; ++n)
    EmitOne();
}

// Example: 25 particles at rate 10 move rateSince_ on by 2.5 s; at a new rate of 5 the next one is
// due 0.2 s after that point. It must run before emitRate_ is overwritten, as the old rate is what
// converts the count to time.
void ParticleSystem::FollowRate() {
  // The next particle is due one interval of the new rate after the last one due.
  if (emitRate_ > 0)
    rateSince_ = Later(rateSince_, ToTicks(static_cast<double>(emitted_) / emitRate_));
  emitRate_ = rateOverTime;
  emitted_ = 0;
}

// The caller must have checked that a slot is free; Emit does so through room. With no lifetime
// nothing is made and no random number is drawn.
void ParticleSystem::EmitOne() {
  if (startLifetime <= 0) return;
  Vector3 position;
  Vector3 direction;
  shape.Sample(random_, position, direction);
  const Transform& frame = GetTransform();
  const Quaternion rotation = frame.Rotation();
  Particle& particle = particles_[count_++];
  particle.position = frame.Position() + rotation * position;
  // The first sweep thus starts at the point of emission, not at whatever the reused slot held.
  particle.lastTested = particle.position;
  particle.velocity = rotation * direction * startSpeed;
  particle.color = startColor;
  particle.size = startSize;
  particle.age = 0;
  particle.lifetime = ToTicks(startLifetime);
}

void ParticleSystem::TestCollisions(PhysicsWorld& physics) {
  // Cleared even when the module is off, so that old counts do not linger.
  hits_.clear();
  if (!collision.enabled) return;
  ColliderShape ball;
  ball.kind = ColliderShape::Kind::Sphere;
  // From the last particle down: a dead one's place is taken by one already tested.
  for (int32_t i = count_ - 1; i >= 0; --i) {
    Particle& particle = particles_[i];
    const Vector3 start = particle.lastTested;
    const Vector3 way = particle.position - start;
    const float length = glm::length(way);
    particle.lastTested = particle.position;
    // No movement since the last test means no direction to sweep in, and length is a divisor
    // below.
    if (length <= 0) continue;
    ball.radius = std::max(particle.size / 2, kMinRadius);
    RaycastHit hit;
    if (!physics.Sweep(ball, start, IdentityRotation(), way, length, collision.collidesWith,
                       QueryTriggerInteraction::Ignore, &hit)) {
      continue;
    }
    if (Collider* collider = hit.collider.Get()) CountHit(collider->GetSceneObject());
    if (collision.bounce) {
      // Puts the particle at the point of contact: a hit at distance 0.5 on a way 2 long is a
      // quarter of the way along. The rest of the way is dropped, and the next sweep starts from
      // here instead of from beyond the surface.
      particle.position = start + way * (hit.distance / length);
      particle.lastTested = particle.position;
      particle.velocity = glm::reflect(particle.velocity, hit.normal);
    } else {
      Kill(i);
    }
  }
}

// Counts per scene object, so hits on several colliders of one object add up in a single entry.
void ParticleSystem::CountHit(SceneObject& object) {
  for (HitCount& entry : hits_) {
    if (entry.object == &object) {
      ++entry.count;
      return;
    }
  }
  hits_.push_back(HitCount{Ref<SceneObject>(object), 1});
}

int32_t ParticleSystem::GetCollisionEvents(const SceneObject& object) const {
  for (const HitCount& entry : hits_) {
    if (entry.object == &object) return entry.count;
  }
  return 0;
}

}  // namespace Engine
