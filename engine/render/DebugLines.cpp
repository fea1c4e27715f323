/*
 * Stores debug lines and drops the expired ones in the render phase. Draw() appends to two
 * parallel vectors and Run() compacts both in one pass that keeps their order, so any change to
 * one must be made to the other.
 */
#include "engine/render/DebugLines.h"

#include "engine/core/World.h"

namespace Engine {

DebugLines::DebugLines(World& world) : world_(world) {
  world_.AddService(FramePhase::Render, *this);
}

DebugLines::~DebugLines() {
  world_.RemoveService(FramePhase::Render, *this);
}

void DebugLines::Draw(const Vector3& start, const Vector3& end, const Color& color, float duration,
                      bool depthTest) {
  // Negated so that NaN, which fails every comparison, also becomes 0.
  if (!(duration > 0)) duration = 0;
  lines_.push_back(DebugLine{start, end, color, duration, depthTest});
  lifetimes_.push_back(Lifetime{Later(world_.GetTime().now, ToTicks(duration)), false});
}

void DebugLines::Run(World& world) {
  const Ticks now = world.GetTime().now;
  size_t kept = 0;
  for (size_t i = 0; i < lines_.size(); ++i) {
    Lifetime& lifetime = lifetimes_[i];
    // A line of duration 0 survives its first Run() because it is not yet shown.
    if (lifetime.shown && Reached(now, lifetime.until)) continue;
    lifetime.shown = true;
    if (kept != i) {
      lines_[kept] = lines_[i];
      lifetimes_[kept] = lifetime;
    }
    ++kept;
  }
  // Shrinking keeps the capacity, so the next frame's lines need no allocation.
  lines_.resize(kept);
  lifetimes_.resize(kept);
}

}  // namespace Engine
