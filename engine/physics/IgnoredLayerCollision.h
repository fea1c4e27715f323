#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"

namespace Engine {

template <class T>
class ClassBuilder;

// Keeps two layers (0 … 31) from colliding, and from meeting in trigger notifications, while
// it is enabled: how content sets up the world's layers, so that what lies on one passes
// through what lies on the other. It does not count: two of them for the same pair let it
// collide again as soon as either is disabled.
class IgnoredLayerCollision final : public Behaviour {
 public:
  using Super = Behaviour;

  static void Reflect(ClassBuilder<IgnoredLayerCollision>& c);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  int32_t layer1 = 0;
  int32_t layer2 = 0;
};

}  // namespace Engine
