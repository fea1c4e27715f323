#pragma once

#include <string>
#include <string_view>

#include "engine/core/NullReferenceError.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace Tavik::Base {

// Look-ups, re-layering and pose copying on transforms; each operation takes the transform
// it extends first.
class TransformExtensions {
 public:
  // The first T on the descendant of t at `name` (a child's name, or a '/'-separated path
  // below t), or nullptr when that descendant has none. Engine::NullReferenceError when no
  // descendant is at that path.
  template <class T>
  static T* Find(const Engine::Transform& t, std::string_view name);

  // Gives every renderer on trans's object and its active descendants the sorting layer.
  static void SetSortingLayerRecursive(Engine::Transform& trans, const std::string& name);
  // Puts trans's object and every descendant, active or not, on the layer (parent before
  // children). std::out_of_range, with nothing changed, for a layer outside 0..31.
  static void SetLayerRecursive(Engine::Transform& trans, int layer);
  static void SetLocalScaleX(Engine::Transform& trans, float localscaleX);
  // Sets trans's LOCAL pose to other's WORLD position and rotation.
  static void SetLocalPositionAndRotation(Engine::Transform& trans, const Engine::Transform& other);
  // Sets trans's world pose to other's world position and rotation.
  static void SetPositionAndRotation(Engine::Transform& trans, const Engine::Transform& other);
};

template <class T>
T* TransformExtensions::Find(const Engine::Transform& t, std::string_view name) {
  Engine::Transform* child = t.Find(name);
  if (!child) {
    throw Engine::NullReferenceError("TransformExtensions::Find(): no child \"" +
                                     std::string(name) + "\" below " + t.Name());
  }
  return child->GetSceneObject().GetComponent<T>();
}

}  // namespace Tavik::Base
