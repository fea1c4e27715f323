#pragma once

namespace Tavik::Events {

// Marker base of every event on the bus. An event is a small value type whose type is its
// channel; it is copied when it is raised, so keep it cheap to copy.
struct IEvent {};

}  // namespace Tavik::Events
