#pragma once

#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

namespace Engine {

class Component;
class SceneObject;

// The components a class requires on its scene object; adding the class adds the missing
// ones first. Filled by the type registry when a class declares RequireComponent.
class ComponentRequirements {
 public:
  struct Requirement {
    std::function<bool(const SceneObject&)> isPresent;
    std::function<std::unique_ptr<Component>()> create;
    std::type_index type;
  };

  static void Add(std::type_index owner, Requirement requirement);
  static const std::vector<Requirement>& For(std::type_index owner);
};

}  // namespace Engine
