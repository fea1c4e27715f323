#pragma once

#include <cstdint>
#include <string>

#include "base/events/IEvent.h"

namespace Tavik::Events {

// Asks the camera system to switch to the virtual camera of this name.
struct CameraTransitionEvent : IEvent {
  enum class Transition : int32_t {
    Blend = 0,  // blend from the current camera to the named one
    Cut = 1,    // switch at once
  };

  std::string camera;
  Transition transition = Transition::Blend;
};

}  // namespace Tavik::Events
