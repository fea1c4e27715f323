#pragma once

#include <functional>
#include <memory>

namespace Engine {

class Component;
class SceneObject;

// A component a class needs on its scene object: adding the class first adds one when the
// object has none.
struct ComponentRequirement {
  std::function<bool(const SceneObject&)> isPresent;
  std::function<std::unique_ptr<Component>()> create;
};

}  // namespace Engine
