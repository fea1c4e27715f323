#include "engine/content/Instantiate.h"

#include "engine/content/TreeCopier.h"
#include "engine/core/World.h"
#include "engine/core/WorldInternals.h"

namespace Engine {

namespace {

struct Placement {
  Transform* parent;
  const Vector3* position;
  const Quaternion* rotation;
};

// Makes the copy and places it while it is still in the workshop, where nothing wakes;
// only then does it join its parent or scene, and nothing touches it after it woke.
SceneObject& CopyAndPlace(SceneObject& root, const Placement& where, TreeCopier& copier) {
  World& world = root.GetWorld();
  copier.Add(root);
  copier.Finish();
  const Ref<SceneObject> result = copier.Roots().front();
  Transform& transform = result->GetTransform();
  if (where.position) {
    // The position and rotation are world ones; the copy keeps its own local scale.
    if (where.parent) {
      transform.SetLocalPositionAndRotation(
          where.parent->InverseTransformPoint(*where.position),
          glm::inverse(where.parent->Rotation()) * *where.rotation);
    } else {
      transform.SetLocalPositionAndRotation(*where.position, *where.rotation);
    }
  }
  if (where.parent) {
    transform.SetParent(where.parent, false);
  } else {
    WorldInternals::MoveToScene(world, *result, world.ActiveScene());
  }
  return result.Value();  // waking may have destroyed it
}

}  // namespace

SceneObject& Instantiate(SceneObject& original, Transform* parent) {
  TreeCopier copier(original.GetWorld(), WorldInternals::Workshop(original.GetWorld()));
  return CopyAndPlace(original, Placement{parent, nullptr, nullptr}, copier);
}

SceneObject& Instantiate(SceneObject& original, Transform* parent, const Vector3& position,
                         const Quaternion& rotation) {
  TreeCopier copier(original.GetWorld(), WorldInternals::Workshop(original.GetWorld()));
  return CopyAndPlace(original, Placement{parent, &position, &rotation}, copier);
}

Component& InstantiateComponent(Component& original, Transform* parent, const Vector3* position,
                                const Quaternion* rotation) {
  SceneObject& object = original.GetSceneObject();
  TreeCopier copier(object.GetWorld(), WorldInternals::Workshop(object.GetWorld()));
  CopyAndPlace(object, Placement{parent, position, rotation}, copier);
  return Ref<Component>(static_cast<Component*>(copier.CopyOf(original))).Value();
}

}  // namespace Engine
