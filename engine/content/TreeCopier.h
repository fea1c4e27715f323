#pragma once

#include <cstddef>
#include <vector>

#include "engine/content/CopyContext.h"
#include "engine/core/Ref.h"

namespace Engine {

class Scene;
class SceneObject;
class Transform;
class World;

// Copies object trees into a scene that is not running: every object and component is made
// anew of the same class, then the registered fields are copied, with references into the
// copied trees pointed at the copies. Can work in slices, for loading over several frames.
class TreeCopier {
 public:
  TreeCopier(World& world, Scene& into) : world_(world), into_(into) {}

  // Queues a tree; its copy goes to the top of the target scene.
  void Add(SceneObject& original);
  // Makes up to `budget` more objects; true once every queued object exists.
  bool MakeObjects(size_t budget);
  // Copies every field once all objects exist. Call once.
  void CopyFields();

  size_t Total() const { return total_; }
  size_t Made() const { return made_.size(); }
  // The copy of an object or component of the originals (nullptr if not copied).
  Object* CopyOf(const Object& original) const { return context_.Remap(original.Handle()); }
  const std::vector<Ref<SceneObject>>& Roots() const { return roots_; }

 private:
  struct Pending {
    Ref<SceneObject> original;
    Ref<SceneObject> parentCopy;
  };
  void MakeOne(const Pending& pending);

  World& world_;
  Scene& into_;
  std::vector<Pending> queue_;  // in hierarchy order; consumed from next_
  size_t next_ = 0;
  size_t total_ = 0;
  std::vector<std::pair<Ref<SceneObject>, Ref<SceneObject>>> made_;  // original, copy
  std::vector<Ref<SceneObject>> roots_;
  CopyContext context_;
};

}  // namespace Engine
