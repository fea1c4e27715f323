/*
 * Registers the camera system and shake classes; ShakeConfig gets a registration of its own
 * besides CameraShakeCollection, which holds a list of them.
 */
#include "base/components/CameraSystemTypes.h"

#include "base/components/CameraShakeCollection.h"
#include "base/components/CameraSystem.h"
#include "base/components/ShakeConfig.h"
#include "base/components/SimpleVirtucamShakeManager.h"
#include "engine/content/ClassBuilder.h"

namespace Tavik::Base {

void RegisterCameraSystemTypes() {
  Engine::RegisterClass<CameraSystem>();
  Engine::RegisterClass<SimpleVirtucamShakeManager>();
  Engine::RegisterClass<ShakeConfig>();
  Engine::RegisterClass<CameraShakeCollection>();
}

}  // namespace Tavik::Base
