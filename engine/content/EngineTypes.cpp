#include "engine/content/EngineTypes.h"

#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/KeyCode.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Space.h"
#include "engine/input/InputTypes.h"
#include "engine/math/MathTypesRegistry.h"
#include "engine/motion/AnimationTypes.h"
#include "engine/motion/TweenTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/CameraTypes.h"
#include "engine/render/RenderModelTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiTypes.h"

namespace Engine {

void RegisterEngineTypes() {
  RegisterClass<SceneObject>("SceneObject");
  RegisterClass<Transform>("Transform");
  RegisterClass<Behaviour>("Behaviour");
  RegisterEnum<Space>("Space", {{"World", 0}, {"Self", 1}});
  std::vector<std::pair<std::string, int64_t>> keys;
  for (int k = 0; k < static_cast<int>(KeyCode::Count); ++k) {
    keys.emplace_back(std::string(ToString(static_cast<KeyCode>(k))), k);
  }
  RegisterEnum<KeyCode>("KeyCode", std::move(keys));
  RegisterRenderTypes();
  RegisterMathTypes();
  RegisterMotionAnimationTypes();
  RegisterMotionTweenTypes();
  RegisterPhysicsTypes();
  RegisterCameraTypes();
  RegisterUiTypes();
  RegisterRenderModelTypes();
  RegisterInputTypes();
}

}  // namespace Engine
