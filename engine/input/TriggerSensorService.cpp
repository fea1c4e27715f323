/*
 * Keeps the list of enabled sensors, which they join and leave from OnEnable and OnDisable, and
 * has them sense against the physics world at each fixed step. The service is part of that step
 * from its constructor to its destructor.
 */
#include "engine/input/TriggerSensorService.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/input/TriggerSensor.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {

TriggerSensorService::TriggerSensorService(World& world)
    : world_(world), physics_(world.Service<PhysicsWorld>()) {
  world_.AddService(FramePhase::FixedStep, *this);
}

TriggerSensorService::~TriggerSensorService() {
  world_.RemoveService(FramePhase::FixedStep, *this);
}

void TriggerSensorService::Add(TriggerSensor& sensor) {
  sensors_.emplace_back(sensor);
}

void TriggerSensorService::Remove(TriggerSensor& sensor) {
  const Ref<TriggerSensor> gone(sensor);
  std::erase(sensors_, gone);
}

void TriggerSensorService::Run(World&) {
  // A sensor that a handler enables during this pass is not in the copy, so it first senses at the
  // next step.
  running_.assign(sensors_.begin(), sensors_.end());
  for (const Ref<TriggerSensor>& sensor : running_) {
    // One disabled by an earlier sensor's handler has already reported its losses.
    TriggerSensor* live = sensor.Get();
    if (live && std::find(sensors_.begin(), sensors_.end(), sensor) != sensors_.end()) {
      live->Sense(physics_);
    }
  }
}

}  // namespace Engine
