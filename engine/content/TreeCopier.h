#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/content/CopyContext.h"
#include "engine/content/LoadWork.h"
#include "engine/core/Ref.h"

namespace Engine {

class Scene;
class SceneObject;
class Transform;
class World;

// Copies object trees into a scene that is not running: every object and component is made
// anew of the same class, then the registered fields are copied, with references into the
// copied trees pointed at the copies. Can work in slices of a budget of work (LoadWork), for
// loading over several frames.
class TreeCopier {
 public:
  TreeCopier(World& world, Scene& into) : world_(world), into_(into) {}

  // Queues a tree; its copy goes to the top of the target scene.
  void Add(SceneObject& original);
  // Goes on making objects, then copying fields, while the work fits `budget`; the first
  // object of a call goes whatever it costs, so every call progresses. Returns the work
  // done: never more than the budget unless that one object alone costs more.
  uint64_t Work(uint64_t budget);
  // Does all the work left.
  void Finish() { Work(UINT64_MAX); }
  bool IsDone() const { return copied_ == items_.size(); }

  uint64_t TotalWork() const { return totalWork_; }
  uint64_t WorkDone() const { return workDone_; }
  // The cost of the dearest object queued, for checking slices against the budget.
  uint64_t LargestObjectWork() const { return largestObjectWork_; }
  // The copy of an object or component of the originals (nullptr if not copied).
  Object* CopyOf(const Object& original) const { return context_.Remap(original.Handle()); }
  const std::vector<Ref<SceneObject>>& Roots() const { return roots_; }

 private:
  static constexpr size_t kNoParent = SIZE_MAX;
  // One object of the originals, in hierarchy order; a parent comes before its children.
  struct Item {
    Ref<SceneObject> original;
    Ref<SceneObject> copy;
    size_t parent;
    LoadWork::Split work;
  };
  bool Fits(uint64_t cost, uint64_t spent, uint64_t budget) const;
  void MakeOne(Item& item);
  void CopyOne(const Item& item);

  World& world_;
  Scene& into_;
  std::vector<Item> items_;
  std::vector<std::pair<const Transform*, size_t>> walk_;  // reused while queuing a tree
  size_t made_ = 0;
  size_t copied_ = 0;
  uint64_t totalWork_ = 0;
  uint64_t workDone_ = 0;
  uint64_t largestObjectWork_ = 0;
  size_t mappings_ = 0;
  std::vector<Ref<SceneObject>> roots_;
  CopyContext context_;
};

}  // namespace Engine
