#pragma once

namespace Engine {

class World;

// A service a world creates on first use (physics, tweens, cameras, ...) and destroys after
// every scene object and asset of the world is gone, in the reverse order of creation.
// A service class has a constructor taking the World&.
class WorldService {
 public:
  virtual ~WorldService() = default;
};

}  // namespace Engine
