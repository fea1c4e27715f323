#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/ChildSnapshot.h"
#include "engine/core/Component.h"
#include "engine/core/TransformWatcher.h"
#include "engine/math/MathTypes.h"

namespace Engine {

// Position, rotation and scale of a scene object relative to its parent, and the ordered
// list of its children. Every scene object has exactly one, created with it.
//
// The world matrix and rotation are kept once worked out: a change of a local pose or of a
// parent marks this transform and everything below it stale, and reading a world pose
// works out again only what is stale, so a transform that does not move costs a read.
// Watchers hear when a fresh world pose goes stale.
class Transform final : public Component {
 public:
  using Super = Component;
  Vector3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(const Vector3& p) {
    localPosition_ = p;
    Moved();
  }
  Quaternion LocalRotation() const { return localRotation_; }
  void SetLocalRotation(const Quaternion& q) {
    localRotation_ = q;
    Moved();
  }
  Vector3 LocalScale() const { return localScale_; }
  void SetLocalScale(const Vector3& s) {
    localScale_ = s;
    Moved();
  }
  Vector3 LocalEulerAngles() const { return EulerAngles(localRotation_); }
  void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Euler(degrees)); }

  Vector3 Position() const;
  void SetPosition(const Vector3& position);
  Quaternion Rotation() const { return Pose().rotation; }
  void SetRotation(const Quaternion& rotation);
  Vector3 EulerAnglesWorld() const { return EulerAngles(Rotation()); }
  void SetEulerAnglesWorld(const Vector3& degrees) { SetRotation(Euler(degrees)); }
  // The world scale as far as a vector can hold it (exact without rotated, skewed parents).
  Vector3 LossyScale() const;
  void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);
  void SetLocalPositionAndRotation(const Vector3& position, const Quaternion& rotation);

  Matrix4x4 LocalToWorldMatrix() const { return Pose().matrix; }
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

  // A watcher watches one transform at a time, and stops before either is freed.
  void AddWatcher(TransformWatcher& watcher);
  void RemoveWatcher(TransformWatcher& watcher);

  // What is laid out on a transform (a UI element) follows its pose and its parent's, its
  // children coming, going, showing and hiding, and its components: each such change counts
  // up `counter` (nullptr: none), which must outlive the transform. A layout learns so that
  // nothing below it changed without looking at it, whoever made the change.
  void CountChangesIn(uint64_t* counter) { changes_ = counter; }
  void CountChange() const {
    if (changes_) ++*changes_;
  }

 private:
  friend class SceneObject;
  friend class World;

  struct WorldPose {
    Matrix4x4 matrix{1.0f};
    Quaternion rotation = IdentityRotation();
  };

  std::vector<Transform*>& SiblingList();
  // The world pose, worked out again when it is stale (its parent's first).
  const WorldPose& Pose() const {
    if (worldStale_) Refresh();
    return world_;
  }
  void Refresh() const;
  // Called after this transform's local pose or parent changed.
  void Moved() {
    CountChange();
    if (!worldStale_) MarkStale();
  }
  // Marks this transform and every descendant not yet stale, telling their watchers. A stale
  // transform's descendants are all stale already (one is refreshed only after its parent),
  // so the walk stops there.
  void MarkStale();
  void TellWatchers() const;

  Vector3 localPosition_{0, 0, 0};
  Quaternion localRotation_ = IdentityRotation();
  Vector3 localScale_{1, 1, 1};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  mutable WorldPose world_;
  mutable bool worldStale_ = true;
  TransformWatcher* watchers_ = nullptr;  // linked through the watchers
  uint64_t* changes_ = nullptr;
};

}  // namespace Engine
