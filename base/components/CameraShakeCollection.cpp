/*
 * Exposes the asset's private shake list to the class builder as "shakes".
 */
#include "base/components/CameraShakeCollection.h"

#include "engine/content/ClassBuilder.h"

namespace Tavik::Base {

void CameraShakeCollection::Reflect(Engine::ClassBuilder<CameraShakeCollection>& c) {
  c.Field("shakes", &CameraShakeCollection::shakes);
}

}  // namespace Tavik::Base
