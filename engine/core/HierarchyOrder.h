#pragma once

namespace Engine {

class Transform;

// The order in which walks of the running scenes meet scene objects (World::FindAll's order):
// loaded scenes in load order, then the objects kept across scene loads; within a scene, a
// parent before its children and siblings in order. Costs the depth of the two objects and
// the length of their sibling lists; allocates nothing.
class HierarchyOrder {
 public:
  // Whether `a` comes before `b`; false for the same transform.
  static bool Before(const Transform& a, const Transform& b);

 private:
  static int Depth(const Transform& t);
  // The place of the transform's scene among the running ones (the persistent scene last).
  static int SceneIndex(const Transform& root);
};

}  // namespace Engine
