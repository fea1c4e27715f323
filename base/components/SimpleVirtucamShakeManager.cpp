/*
 * Maps scene object names to impulse sources once at wake-up and fires one of them by name on
 * request. Shake reads the camera's transform at call time, so the impulse follows a moving
 * camera.
 */
#include "base/components/SimpleVirtucamShakeManager.h"

#include <stdexcept>

#include "engine/content/ClassBuilder.h"
#include "engine/core/SceneObject.h"

namespace Tavik::Base {

void SimpleVirtucamShakeManager::Shake(const std::string& key) {
  auto found = shakes.find(key);
  // An entry can outlive its source; its reference then reads empty and the shake is skipped.
  if (found == shakes.end() || !found->second) return;
  const Engine::Transform& view = camera->GetTransform();
  found->second->GenerateImpulse(view.Position(), -glm::normalize(view.Up()));
}

void SimpleVirtucamShakeManager::OnAwake() {
  Singleton<SimpleVirtucamShakeManager>::OnAwake();
  camera = Engine::Camera::Main();
  for (Engine::ImpulseSource* source : GetComponentsInChildren<Engine::ImpulseSource>(true)) {
    const std::string& name = source->GetSceneObject().Name();
    // Names share one map for the whole subtree, so equal names under different parents clash too.
    if (!shakes.emplace(name, source).second) {
      throw std::invalid_argument("SimpleVirtucamShakeManager: two impulse sources named " + name);
    }
  }
}

void SimpleVirtucamShakeManager::Reflect(Engine::ClassBuilder<SimpleVirtucamShakeManager>& c) {
  c.Method("Shake", &SimpleVirtucamShakeManager::Shake);
}

}  // namespace Tavik::Base
