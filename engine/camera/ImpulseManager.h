#pragma once

#include <vector>

#include "engine/core/WorldService.h"
#include "engine/camera/Impulse.h"

namespace Engine {

// The impulses of a world that are still shaking. Impulse listeners read the sum of them;
// the camera service drops the ended ones once a frame.
class ImpulseManager : public WorldService {
 public:
  explicit ImpulseManager(World& world) : world_(world) {}

  // Adds an impulse starting now (its startTime is set to the world's scaled time).
  void Add(Impulse impulse);
  // The summed displacement of every impulse at the current time.
  Vector3 Displacement() const;
  void RemoveEnded();
  // The impulses still shaking, oldest first.
  const std::vector<Impulse>& Impulses() const { return impulses_; }

 private:
  double Now() const;

  World& world_;
  std::vector<Impulse> impulses_;
};

}  // namespace Engine
