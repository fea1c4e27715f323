#pragma once

#include <stdexcept>
#include <type_traits>

#include "engine/core/SceneObject.h"
#include "engine/math/MathTypes.h"

namespace Engine {

// Copies a tree (usually a template, which lives in no scene and never wakes) into the
// running world: the copy is put together apart, then placed and woken in hierarchy order.
// With a parent, the copy keeps the original's local pose below it.
SceneObject& Instantiate(SceneObject& original, Transform* parent = nullptr);
// The same, placed at a world position and rotation (its local scale kept).
SceneObject& Instantiate(SceneObject& original, Transform* parent, const Vector3& position,
                         const Quaternion& rotation);

// Copies the tree of a component's object and returns the copy's counterpart of it. A copy
// that destroys itself at once while waking leaves nothing to return: NullReferenceError.
Component& InstantiateComponent(Component& original, Transform* parent, const Vector3* position,
                                const Quaternion* rotation);

template <class T>
requires std::is_base_of_v<Component, T> T& Instantiate(T& original, Transform* parent = nullptr) {
  return static_cast<T&>(InstantiateComponent(original, parent, nullptr, nullptr));
}

template <class T>
requires std::is_base_of_v<Component, T> T& Instantiate(T& original, Transform* parent,
                                                        const Vector3& position,
                                                        const Quaternion& rotation) {
  return static_cast<T&>(InstantiateComponent(original, parent, &position, &rotation));
}

}  // namespace Engine
