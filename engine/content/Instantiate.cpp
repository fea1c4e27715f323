#include "engine/content/Instantiate.h"

#include "engine/content/TreeCopier.h"
#include "engine/core/World.h"

namespace Engine {

namespace {

struct Placement {
  Transform* parent;
  const Vector3* position;
  const Quaternion* rotation;
};

// Makes the copy, places it, and only then lets it join the world and wake.
SceneObject& CopyAndPlace(SceneObject& root, const Placement& where, TreeCopier& copier) {
  World& world = root.GetWorld();
  copier.Add(root);
  copier.MakeObjects(copier.Total());
  copier.CopyFields();
  const Ref<SceneObject> result = copier.Roots().front();
  SceneObject& copy = result.Value();
  Transform& transform = copy.GetTransform();
  if (where.position) {
    transform.SetLocalPositionAndRotation(*where.position, *where.rotation);
  }
  const Vector3 localScale = transform.LocalScale();
  if (where.parent) {
    transform.SetParent(where.parent, where.position != nullptr);
    transform.SetLocalScale(localScale);
  } else {
    world.MoveToScene(copy, world.ActiveScene());
  }
  return result.Value();  // waking may have destroyed it
}

}  // namespace

SceneObject& Instantiate(SceneObject& original, Transform* parent) {
  TreeCopier copier(original.GetWorld(), original.GetWorld().Workshop());
  return CopyAndPlace(original, Placement{parent, nullptr, nullptr}, copier);
}

SceneObject& Instantiate(SceneObject& original, Transform* parent, const Vector3& position,
                         const Quaternion& rotation) {
  TreeCopier copier(original.GetWorld(), original.GetWorld().Workshop());
  return CopyAndPlace(original, Placement{parent, &position, &rotation}, copier);
}

Component& InstantiateComponent(Component& original, Transform* parent, const Vector3* position,
                                const Quaternion* rotation) {
  SceneObject& object = original.GetSceneObject();
  TreeCopier copier(object.GetWorld(), object.GetWorld().Workshop());
  CopyAndPlace(object, Placement{parent, position, rotation}, copier);
  return Ref<Component>(static_cast<Component*>(copier.CopyOf(original))).Value();
}

}  // namespace Engine
