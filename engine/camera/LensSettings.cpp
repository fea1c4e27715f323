/*
 * Exposes the lens values to content under the same names that the struct's members carry.
 */
#include "engine/camera/LensSettings.h"

#include "engine/content/ClassBuilder.h"

namespace Engine {

void LensSettings::Reflect(ClassBuilder<LensSettings>& c) {
  c.Field("fieldOfView", &LensSettings::fieldOfView)
      .Field("nearClipPlane", &LensSettings::nearClipPlane)
      .Field("farClipPlane", &LensSettings::farClipPlane);
}

}  // namespace Engine
