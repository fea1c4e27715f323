#include "engine/content/TreeCopier.h"

#include <algorithm>
#include <stdexcept>

#include "engine/content/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/core/WorldInternals.h"

namespace Engine {

void TreeCopier::Add(SceneObject& original) {
  // Depth first, children in sibling order right after their parent; the stack holds
  // siblings in reverse so the first pops first.
  walk_.emplace_back(&original.GetTransform(), kNoParent);
  while (!walk_.empty()) {
    const auto [transform, parent] = walk_.back();
    walk_.pop_back();
    SceneObject& object = transform->GetSceneObject();
    const LoadWork::Split work = LoadWork::Of(object);
    items_.push_back(Item{Ref<SceneObject>(object), nullptr, parent, work});
    totalWork_ += work.make + work.copy;
    mappings_ += 1 + object.Components().size();  // the object and each component
    largestObjectWork_ = std::max<uint64_t>(largestObjectWork_, std::max(work.make, work.copy));
    for (int i = transform->ChildCount(); i-- > 0;)
      walk_.emplace_back(&transform->GetChild(i), items_.size() - 1);
  }
  context_.Reserve(mappings_);
}

bool TreeCopier::Fits(uint64_t cost, uint64_t spent, uint64_t budget) const {
  return spent == 0 || cost <= budget - std::min(budget, spent);
}

uint64_t TreeCopier::Work(uint64_t budget) {
  uint64_t spent = 0;
  // Fields are copied only once every object exists, so references find their copies. An
  // item counts as done before its step runs, so one that throws is not tried again.
  while (made_ < items_.size() && Fits(items_[made_].work.make, spent, budget)) {
    Item& item = items_[made_++];
    spent += item.work.make;
    workDone_ += item.work.make;
    MakeOne(item);
  }
  while (made_ == items_.size() && copied_ < items_.size() &&
         Fits(items_[copied_].work.copy, spent, budget)) {
    const Item& item = items_[copied_++];
    spent += item.work.copy;
    workDone_ += item.work.copy;
    CopyOne(item);
  }
  return spent;
}

void TreeCopier::MakeOne(Item& item) {
  SceneObject& original = item.original.Value();
  SceneObject* parent = item.parent == kNoParent ? nullptr : &items_[item.parent].copy.Value();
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
  item.copy = Ref<SceneObject>(copy);
  if (!parent) roots_.emplace_back(copy);
}

void TreeCopier::CopyOne(const Item& item) {
  // An object whose making failed has nothing to copy into; that failure was reported.
  if (!item.copy) return;
  const SceneObject& original = item.original.Value();
  SceneObject& copy = item.copy.Value();
  for (size_t i = 1; i < original.Components().size(); ++i) {
    Component& from = *original.Components()[i];
    Component& to = *copy.Components()[i];
    const TypeInfo* type = TypeRegistry::Instance().Find(typeid(from));
    Fields::Copy(*type, type->Cast(to), type->Cast(from), context_);
  }
}

}  // namespace Engine
