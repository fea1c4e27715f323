/*
 * Applies a sorting layer or layer to a whole subtree, and changes the scale or pose of a single
 * transform. The two subtree operations reach their objects differently: one loops over a gathered
 * list of renderers, the other calls itself for each child.
 */
#include "base/extensions/TransformExtensions.h"

#include "engine/render/Renderer.h"

namespace Tavik::Base {

void TransformExtensions::SetSortingLayerRecursive(Engine::Transform& trans,
                                                   const std::string& name) {
  // The search already covers the whole subtree, so one loop is enough and no recursion is needed.
  for (Engine::Renderer* renderer :
       trans.GetSceneObject().GetComponentsInChildren<Engine::Renderer>()) {
    renderer->SetSortingLayerName(name);
  }
}

void TransformExtensions::SetLayerRecursive(Engine::Transform& trans, int layer) {
  // Setting this object first means that a rejected layer throws here, before any child has been
  // touched.
  trans.GetSceneObject().SetLayer(layer);
  for (Engine::Transform* child : trans.Children())
    SetLayerRecursive(*child, layer);
}

void TransformExtensions::SetLocalScaleX(Engine::Transform& trans, float localscaleX) {
  // This is a local copy, so the new x reaches the transform only through SetLocalScale; y and z
  // are written back as they were.
  Engine::Vector3 scale = trans.LocalScale();
  scale.x = localscaleX;
  trans.SetLocalScale(scale);
}

void TransformExtensions::SetLocalPositionAndRotation(Engine::Transform& trans,
                                                      const Engine::Transform& other) {
  trans.SetLocalPositionAndRotation(other.Position(), other.Rotation());
}

void TransformExtensions::SetPositionAndRotation(Engine::Transform& trans,
                                                 const Engine::Transform& other) {
  trans.SetPositionAndRotation(other.Position(), other.Rotation());
}

}  // namespace Tavik::Base
