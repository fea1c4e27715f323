/*
 * Compares two transforms by lifting the deeper one to the other's depth, then climbing with both
 * until they share a parent; the siblings reached there decide the order.
 */
#include "engine/core/HierarchyOrder.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace Engine {

int HierarchyOrder::Depth(const Transform& t) {
  int depth = 0;
  for (const Transform* p = t.Parent(); p; p = p->Parent())
    ++depth;
  return depth;
}

int HierarchyOrder::SceneIndex(const Transform& root) {
  const SceneObject& object = root.GetSceneObject();
  const auto& loaded = object.GetWorld().LoadedScenes();
  for (size_t i = 0; i < loaded.size(); ++i) {
    if (loaded[i].get() == &object.GetScene()) return static_cast<int>(i);
  }
  // A scene that is not in the list sorts after every loaded one: with 3 loaded, it gets 3.
  return static_cast<int>(loaded.size());
}

bool HierarchyOrder::Before(const Transform& a, const Transform& b) {
  const int depthA = Depth(a);
  const int depthB = Depth(b);
  const Transform* x = &a;
  const Transform* y = &b;
  // At most one of these two loops runs: for depths 4 and 2, x climbs twice and y stays.
  for (int d = depthA; d > depthB; --d)
    x = x->Parent();
  for (int d = depthB; d > depthA; --d)
    y = y->Parent();
  // One is the other's ancestor (or they are the same): the shallower comes first.
  if (x == y) return depthA < depthB;
  // Both are at equal depth, so at the latest they become roots together and their null parents
  // end the loop.
  while (x->Parent() != y->Parent()) {
    x = x->Parent();
    y = y->Parent();
  }
  // Roots of different scenes also share a null parent, but their sibling indices are not
  // comparable.
  if (!x->Parent() && &x->GetSceneObject().GetScene() != &y->GetSceneObject().GetScene())
    return SceneIndex(*x) < SceneIndex(*y);
  return x->GetSiblingIndex() < y->GetSiblingIndex();
}

}  // namespace Engine
