/*
 * Builds scene objects and keeps their component lists, cached activity and child trees
 * consistent. Components enter through Attach, which first adds the ones their class requires, or
 * through AddComponentAsListed, which leaves that to a later AddRequiredComponents call. Both
 * routes raise componentsVersion_, count a change on the transforms and sync a behaviour with the
 * world's runner. SetActive reaches the same runner through RefreshHierarchy, where ComputeActive
 * recomputes the flags down the tree and collects the objects that changed.
 */
#include "engine/core/SceneObject.h"

#include <stdexcept>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/core/WorldInternals.h"

namespace Engine {

SceneObject::SceneObject(World& world, Scene& scene, std::string name)
    : world_(&world), scene_(&scene) {
  SetName(std::move(name));
  // The transform goes in directly rather than through Attach, so it is the first component. The
  // raw transform_ stays valid as the list grows, because only the owning pointers move.
  auto transform = std::unique_ptr<Transform>(new Transform());
  transform->owner_ = this;
  transform_ = transform.get();
  components_.push_back(std::move(transform));
}

SceneObject::~SceneObject() {
  // Children are owned by their parent; the world has already told their behaviours.
  for (Transform* child : transform_->children_)
    delete &child->GetSceneObject();
  // transform_ is still alive here: components_, which owns it, is destroyed only after this body
  // ends.
  transform_->children_.clear();
}

void SceneObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31) {
    throw std::out_of_range("SceneObject::SetLayer(): layer " + std::to_string(layer));
  }
  layer_ = layer;
}

void SceneObject::CountChange() const {
  transform_->CountChange();
  if (const Transform* parent = transform_->Parent()) parent->CountChange();
}

void SceneObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshHierarchy();
}

std::string SceneObject::Path() const {
  std::string path = Name();
  // Climbs to the top, putting each name in front: for C under B under A, path goes from C to B/C
  // to A/B/C.
  for (const Transform* t = transform_->Parent(); t; t = t->Parent())
    path = t->Name() + "/" + path;
  return path;
}

namespace {
const std::vector<ComponentRequirement>& RequirementsOf(std::type_index type) {
  static const std::vector<ComponentRequirement> none;
  const TypeInfo* info = TypeRegistry::Instance().Find(type);
  return info ? info->Requirements() : none;
}
}  // namespace

void SceneObject::TakeHooksOfItsClass(Component& component) {
  auto* behaviour = dynamic_cast<Behaviour*>(&component);
  // typeid on the reference gives the most derived class. For a component that is no behaviour
  // info stays null, which also guards the null behaviour pointer below.
  const TypeInfo* info = behaviour ? TypeRegistry::Instance().Find(typeid(component)) : nullptr;
  if (info) behaviour->hooks_ = info->Hooks();
}

Component& SceneObject::AddComponent(std::unique_ptr<Component> component) {
  Component& result = *component;
  // Hooks must be in place before Attach, which syncs the behaviour with the runner.
  TakeHooksOfItsClass(result);
  const std::type_index type = typeid(result);
  Attach(std::move(component), type);
  return result;
}

Component& SceneObject::AddComponentAsListed(std::unique_ptr<Component> component) {
  TakeHooksOfItsClass(*component);
  component->owner_ = this;
  Component& added = *component;
  components_.push_back(std::move(component));
  ++componentsVersion_;
  CountChange();
  if (auto* behaviour = dynamic_cast<Behaviour*>(&added))
    WorldInternals::Runner(*world_).Sync(*behaviour);
  return added;
}

void SceneObject::AddRequiredComponents() {
  // Index loop: each addition grows the list, and added ones may require more.
  for (size_t i = 0; i < components_.size(); ++i) {
    const Component& component = *components_[i];
    const std::type_index type = typeid(component);
    for (const ComponentRequirement& required : RequirementsOf(type)) {
      if (!required.isPresent(*this)) AddComponent(required.create());
    }
  }
}

void SceneObject::Attach(std::unique_ptr<Component> component, std::type_index type) {
  // Requirements go in before the component itself, each through its own Attach, so they precede
  // it in the list and are present when the runner syncs it.
  for (const ComponentRequirement& required : RequirementsOf(type)) {
    if (!required.isPresent(*this)) AddComponent(required.create());
  }
  component->owner_ = this;
  Component* added = component.get();
  components_.push_back(std::move(component));
  ++componentsVersion_;
  CountChange();
  if (auto* behaviour = dynamic_cast<Behaviour*>(added))
    WorldInternals::Runner(*world_).Sync(*behaviour);
}

void SceneObject::RemoveComponent(Component& component) {
  // Counted first, so nothing found before reads as current while the component is freed.
  ++componentsVersion_;
  CountChange();
  std::erase_if(components_,
                [&](const std::unique_ptr<Component>& c) { return c.get() == &component; });
}

void SceneObject::CollectTree(SceneObject& object, std::vector<SceneObject*>& out) {
  out.push_back(&object);
  for (Transform* child : object.GetTransform().children_)
    CollectTree(child->GetSceneObject(), out);
}

std::vector<SceneObject*> SceneObject::Hierarchy() {
  std::vector<SceneObject*> objects;
  CollectTree(*this, objects);
  return objects;
}

void SceneObject::ComputeActive(std::vector<Ref<SceneObject>>& changed) {
  const Transform* parent = transform_->Parent();
  // A child reads its parent's cached flag, so the parent's is stored before the recursion below;
  // a top object asks its scene. When a parent turns off, a child whose own flag is true gets true
  // && false and is recorded, while one already off stays false and stops here.
  const bool active =
      activeSelf_ && (parent ? parent->GetSceneObject().activeInHierarchy_ : scene_->IsRunning());
  if (active == activeInHierarchy_) return;  // then no descendant changes either
  activeInHierarchy_ = active;
  CountChange();
  changed.emplace_back(this);
  for (Transform* child : transform_->children_)
    child->GetSceneObject().ComputeActive(changed);
}

void SceneObject::RefreshHierarchy() {
  WorldInternals::Runner(*world_).SyncChanged(
      [this](std::vector<Ref<SceneObject>>& changed) { ComputeActive(changed); });
}

void SceneObject::SetSceneRecursive(Scene& scene) {
  // Changes only the scene pointers; the cached activity stays as it was until ComputeActive runs.
  scene_ = &scene;
  for (Transform* child : transform_->children_)
    child->GetSceneObject().SetSceneRecursive(scene);
}

void SceneObject::DestroyImmediately() {
  WorldInternals::DestroySceneObjectNow(*world_, *this);
}

void SceneObject::KeepAcrossSceneLoadsImpl() {
  WorldInternals::RefuseIfDying(*this, "Object::KeepAcrossSceneLoads()");
  // Only whole trees move between scenes: keeping a child keeps its top object. The kept
  // objects' scene always runs, so a tree taken from a scene that does not run yet wakes.
  WorldInternals::MoveToScene(*world_, transform_->Root().GetSceneObject(),
                              world_->PersistentScene());
}

}  // namespace Engine
