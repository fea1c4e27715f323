#pragma once

#include "base/events/EventBus.h"
#include "base/events/RaiseShortcuts.h"
#include "engine/core/WorldService.h"

namespace Engine {
class World;
}

namespace Tavik::Events {

// The bus CentralBus reaches in its world: made by the first subscription, and destroyed
// with the world after every one of its objects, so that they may unsubscribe as they go.
class CentralBusService final : public Engine::WorldService {
 public:
  explicit CentralBusService(Engine::World& /*world*/) {}
  ~CentralBusService() override { RaiseShortcuts::Forget(bus_); }
  CentralBusService(const CentralBusService&) = delete;
  CentralBusService& operator=(const CentralBusService&) = delete;

  EventBus& Bus() { return bus_; }

 private:
  EventBus bus_;
};

}  // namespace Tavik::Events
