#include "engine/content/TreeCopier.h"

#include <stdexcept>

#include "engine/content/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/core/WorldInternals.h"

namespace Engine {

void TreeCopier::Add(SceneObject& original) {
  queue_.push_back(Pending{Ref<SceneObject>(original), nullptr});
  total_ += original.Hierarchy().size();
}

bool TreeCopier::MakeObjects(size_t budget) {
  for (size_t n = 0; n < budget && next_ < queue_.size(); ++n) {
    const Pending pending = queue_[next_++];
    MakeOne(pending);
  }
  return next_ == queue_.size();
}

void TreeCopier::MakeOne(const Pending& pending) {
  SceneObject& original = pending.original.Value();
  SceneObject* parent = pending.parentCopy.Get();
  SceneObject& copy = WorldInternals::CreateSceneObjectIn(
      world_, into_, original.Name(), parent ? &parent->GetTransform() : nullptr);
  copy.SetLayer(original.Layer());
  copy.SetActive(original.ActiveSelf());
  const Transform& from = original.GetTransform();
  Transform& to = copy.GetTransform();
  to.SetLocalPositionAndRotation(from.LocalPosition(), from.LocalRotation());
  to.SetLocalScale(from.LocalScale());
  context_.Map(original, copy);
  context_.Map(from, to);
  for (const auto& owned : original.Components()) {
    const Component& component = *owned;
    if (&component == &from) continue;
    const TypeInfo* type = TypeRegistry::Instance().Find(typeid(component));
    if (!type || !type->CanCreate()) {
      throw std::logic_error("TreeCopier: component class of \"" + original.Name() +
                             "\" is not registered: " + typeid(component).name());
    }
    Component& made = copy.AddComponentAsListed(
        std::unique_ptr<Component>(static_cast<Component*>(type->Create().release())));
    context_.Map(component, made);
  }
  made_.emplace_back(pending.original, Ref<SceneObject>(copy));
  if (!parent) roots_.emplace_back(copy);
  // Children next, in sibling order, right after their parent.
  std::vector<Pending> children;
  for (Transform* child : from.Children()) {
    children.push_back(Pending{Ref<SceneObject>(child->GetSceneObject()), Ref<SceneObject>(copy)});
  }
  queue_.insert(queue_.begin() + static_cast<long>(next_), children.begin(), children.end());
}

void TreeCopier::CopyFields() {
  for (const auto& [originalRef, copyRef] : made_) {
    SceneObject& original = originalRef.Value();
    SceneObject& copy = copyRef.Value();
    for (size_t i = 1; i < original.Components().size(); ++i) {
      Component& from = *original.Components()[i];
      Component& to = *copy.Components()[i];
      const TypeInfo* type = TypeRegistry::Instance().Find(typeid(from));
      Fields::Copy(*type, type->Cast(to), type->Cast(from), context_);
    }
  }
}

}  // namespace Engine
