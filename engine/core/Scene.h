#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Transform;

// A set of top-level scene objects. Objects of a scene that is not running (a template
// store, or a scene still being built) are never active in the hierarchy and never wake.
class Scene {
 public:
  enum class Kind { Loaded, Persistent, Templates, Staging };

  Scene(std::string name, Kind kind) : name_(std::move(name)), kind_(kind) {}

  const std::string& Name() const { return name_; }
  Kind GetKind() const { return kind_; }
  bool IsRunning() const { return running_; }
  const std::vector<Transform*>& Roots() const { return roots_; }

 private:
  friend class World;
  friend class Transform;
  friend class SceneObject;
  std::string name_;
  Kind kind_;
  bool running_ = false;
  std::vector<Transform*> roots_;  // their scene objects are owned: deleted with their trees
};

}  // namespace Engine
