#pragma once

#include <string_view>
#include <vector>

#include "engine/core/ChildSnapshot.h"
#include "engine/core/Component.h"
#include "engine/math/MathTypes.h"

namespace Engine {

// Position, rotation and scale of a scene object relative to its parent, and the ordered
// list of its children. Every scene object has exactly one, created with it.
class Transform final : public Component {
 public:
  using Super = Component;
  Vector3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(const Vector3& p) { localPosition_ = p; }
  Quaternion LocalRotation() const { return localRotation_; }
  void SetLocalRotation(const Quaternion& q) { localRotation_ = q; }
  Vector3 LocalScale() const { return localScale_; }
  void SetLocalScale(const Vector3& s) { localScale_ = s; }
  Vector3 LocalEulerAngles() const { return EulerAngles(localRotation_); }
  void SetLocalEulerAngles(const Vector3& degrees) { localRotation_ = Euler(degrees); }

  Vector3 Position() const;
  void SetPosition(const Vector3& position);
  Quaternion Rotation() const;
  void SetRotation(const Quaternion& rotation);
  Vector3 EulerAnglesWorld() const { return EulerAngles(Rotation()); }
  void SetEulerAnglesWorld(const Vector3& degrees) { SetRotation(Euler(degrees)); }
  // The world scale as far as a vector can hold it (exact without rotated, skewed parents).
  Vector3 LossyScale() const;
  void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);
  void SetLocalPositionAndRotation(const Vector3& position, const Quaternion& rotation);

  Matrix4x4 LocalToWorldMatrix() const;
  Matrix4x4 WorldToLocalMatrix() const;
  Vector3 TransformPoint(const Vector3& local) const;
  Vector3 InverseTransformPoint(const Vector3& world) const;
  Vector3 TransformDirection(const Vector3& local) const { return Rotation() * local; }
  Vector3 InverseTransformDirection(const Vector3& world) const;
  Vector3 Right() const { return Rotation() * Vector3(1, 0, 0); }
  Vector3 Up() const { return Rotation() * Vector3(0, 1, 0); }
  Vector3 Forward() const { return Rotation() * Vector3(0, 0, 1); }

  Transform* Parent() const { return parent_; }
  Transform& Root();
  // Moves this transform under `parent` (nullptr: to the top of its scene) as its last
  // child. With worldPositionStays the world pose is kept, otherwise the local one.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  bool IsChildOf(const Transform& ancestor) const;

  int ChildCount() const { return static_cast<int>(children_.size()); }
  Transform& GetChild(int index) const;
  // The children as they are now, for a loop that may reparent or destroy them.
  ChildSnapshot Children() const { return ChildSnapshot(children_); }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // The descendant at a '/'-separated path of child names, or nullptr.
  Transform* Find(std::string_view path) const;

 private:
  friend class SceneObject;
  friend class World;
  std::vector<Transform*>& SiblingList();

  Vector3 localPosition_{0, 0, 0};
  Quaternion localRotation_ = IdentityRotation();
  Vector3 localScale_{1, 1, 1};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
};

}  // namespace Engine
