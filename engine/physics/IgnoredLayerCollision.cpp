/*
 * Switches the ignoring of one layer pair on when enabled and off when disabled. Both calls read
 * the same fields, so these must not change in between.
 */
#include "engine/physics/IgnoredLayerCollision.h"

#include "engine/content/ClassBuilder.h"
#include "engine/physics/Physics.h"

namespace Engine {

void IgnoredLayerCollision::Reflect(ClassBuilder<IgnoredLayerCollision>& c) {
  c.Field("layer1", &IgnoredLayerCollision::layer1, 0, 31)
      .Field("layer2", &IgnoredLayerCollision::layer2, 0, 31);
}

void IgnoredLayerCollision::OnEnable() {
  Physics::IgnoreLayerCollision(layer1, layer2, true);
}

void IgnoredLayerCollision::OnDisable() {
  Physics::IgnoreLayerCollision(layer1, layer2, false);
}

}  // namespace Engine
