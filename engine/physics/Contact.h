#pragma once

namespace Engine {

class Collider;

// Two solid colliders meeting, as OnContactEntered tells one of them: the other collider
// and how fast the two came together along the contact normal, in metres per second.
struct Contact {
  Collider& other;
  float speed;
};

}  // namespace Engine
