#pragma once

#include <vector>

#include "engine/core/FrameService.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldService.h"

namespace Engine {

class PhysicsWorld;
class TriggerSensor;

// Runs the enabled trigger sensors of a world after every physics step, in the order they
// were enabled. It makes the physics world before it joins the fixed step, so it always
// runs after the step and its trigger notifications.
class TriggerSensorService final : public WorldService, public FrameService {
 public:
  explicit TriggerSensorService(World& world);
  ~TriggerSensorService() override;

  void Add(TriggerSensor& sensor);
  void Remove(TriggerSensor& sensor);

  void Run(World& world) override;

 private:
  World& world_;
  PhysicsWorld& physics_;
  std::vector<Ref<TriggerSensor>> sensors_;
  std::vector<Ref<TriggerSensor>> running_;  // this step's list: handlers may change sensors_
};

}  // namespace Engine
