#pragma once

#include <string>
#include <unordered_map>

#include "base/core/Singleton.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/camera/ImpulseSource.h"

namespace Tavik::Base {

// Fires named shakes at the main camera: every impulse source below the manager, keyed by
// the name of its scene object. Camera and sources are fixed when the manager wakes.
class SimpleVirtucamShakeManager : public Singleton<SimpleVirtucamShakeManager> {
 public:
  using Super = Singleton<SimpleVirtucamShakeManager>;
  // An impulse from the source named `key`, at the main camera's position, shaking along
  // the camera's down direction. An unknown key does nothing.
  void Shake(const std::string& key);

  static void Reflect(Engine::ClassBuilder<SimpleVirtucamShakeManager>& c);

 protected:
  // Finds the main camera and the sources. A second source of the same name is refused
  // with std::invalid_argument, and the sources after it are not registered.
  void OnAwake() override;

 private:
  Engine::Ref<Engine::Camera> camera;
  std::unordered_map<std::string, Engine::Ref<Engine::ImpulseSource>> shakes;
};

}  // namespace Tavik::Base
