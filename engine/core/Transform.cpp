/*
 * Works out world poses from local ones and edits the tree they are inherited through. World-space
 * setters convert their input into the parent's space and store only local values, so the world
 * matrix and rotation are a cache. A change runs down the tree, marking caches stale and telling
 * watchers; a read runs up it, refreshing parents before children. Siblings share one ordered
 * list, the parent's or the scene's roots, which reparenting and reordering edit.
 */
#include "engine/core/Transform.h"

#include <stdexcept>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/core/WorldInternals.h"

namespace Engine {

Vector3 Transform::Position() const {
  return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const Vector3& position) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

// A world rotation is parent * local, so the local one is inverse(parent) * world.
void Transform::SetRotation(const Quaternion& rotation) {
  SetLocalRotation(parent_ ? glm::inverse(parent_->Rotation()) * rotation : rotation);
}

// Multiplied per axis up the parents on each call, not cached: 2 under a parent of 3 reads 6.
Vector3 Transform::LossyScale() const {
  return parent_ ? parent_->LossyScale() * localScale_ : localScale_;
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

void Transform::SetLocalPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
  localPosition_ = position;
  localRotation_ = rotation;
  Moved();
}

void Transform::Refresh() const {
  // Translation, then rotation, then scale, built in place: the same numbers as multiplying
  // the three matrices, without the products by zero.
  Matrix4x4 local = glm::mat4_cast(localRotation_);
  local[0] *= localScale_.x;
  local[1] *= localScale_.y;
  local[2] *= localScale_.z;
  local[3] = Vector4(localPosition_, 1.0f);
  if (parent_) {
    // Pose() refreshes a stale parent first, and so on up to the root, so no transform is ever
    // fresh below a stale one. MarkStale() relies on that to stop early.
    const WorldPose& parent = parent_->Pose();
    world_.matrix = parent.matrix * local;
    world_.rotation = parent.rotation * localRotation_;
  } else {
    world_.matrix = local;
    world_.rotation = localRotation_;
  }
  worldStale_ = false;
}

void Transform::MarkStale() {
  // A stale pose has been told of already: watchers hear of each change once.
  if (!worldStale_) {
    // Told before the flag is set: a watcher that read the pose here would still get the old one.
    TellWatchers();
    CountChange();
  }
  worldStale_ = true;
  for (Transform* child : children_) {
    if (!child->worldStale_) child->MarkStale();
  }
}

void Transform::TellWatchers() const {
  for (TransformWatcher* watcher = watchers_; watcher; watcher = watcher->nextWatcher_)
    watcher->WorldPoseChanged();
}

void Transform::AddWatcher(TransformWatcher& watcher) {
  watcher.nextWatcher_ = watchers_;
  watchers_ = &watcher;
}

void Transform::RemoveWatcher(TransformWatcher& watcher) {
  // Walks the links rather than the watchers, so unlinking the first needs no special case. A
  // watcher not in the list is left alone.
  for (TransformWatcher** link = &watchers_; *link; link = &(*link)->nextWatcher_) {
    if (*link == &watcher) {
      *link = watcher.nextWatcher_;
      watcher.nextWatcher_ = nullptr;
      return;
    }
  }
}

Matrix4x4 Transform::WorldToLocalMatrix() const {
  return glm::inverse(LocalToWorldMatrix());
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
  return Vector3(LocalToWorldMatrix() * Vector4(local, 1.0f));
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
  return Vector3(WorldToLocalMatrix() * Vector4(world, 1.0f));
}

Vector3 Transform::InverseTransformDirection(const Vector3& world) const {
  return glm::inverse(Rotation()) * world;
}

Transform& Transform::Root() {
  Transform* t = this;
  while (t->parent_)
    t = t->parent_;
  return *t;
}

// A transform counts as its own child here, which is how SetParent() also refuses a transform as
// its own parent.
bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == &ancestor) return true;
  }
  return false;
}

// The answer depends on parent_, so fetch the list before changing that.
std::vector<Transform*>& Transform::SiblingList() {
  return parent_ ? parent_->children_ : GetSceneObject().GetScene().roots_;
}

// An axis with a zero divisor gives 0 instead of infinity or NaN: 6 / 2 is 3, 6 / 0 is 0.
static Vector3 SafeDivide(const Vector3& a, const Vector3& b) {
  return Vector3(b.x != 0 ? a.x / b.x : 0, b.y != 0 ? a.y / b.y : 0, b.z != 0 ? a.z / b.z : 0);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  if (parent && parent->IsChildOf(*this)) {
    throw std::logic_error("Transform::SetParent(): \"" + Name() + "\" cannot go below itself");
  }
  // A tree being destroyed has heard its last notifications: nothing leaves or joins it.
  WorldInternals::RefuseIfDying(GetSceneObject(), "Transform::SetParent()");
  if (parent) WorldInternals::RefuseIfDying(parent->GetSceneObject(), "Transform::SetParent()");
  // Read while parent_ is still the old parent; afterwards these would give the pose under the new
  // one.
  const Vector3 position = Position();
  const Quaternion rotation = Rotation();
  const Vector3 scale = LossyScale();

  std::vector<Transform*>& oldList = SiblingList();
  std::erase(oldList, this);
  if (parent_) parent_->CountChange();
  if (parent) parent->CountChange();
  parent_ = parent;
  // Needed even when the local pose is kept, since the new parent alone changes the world pose.
  MarkStale();
  SceneObject& object = GetSceneObject();
  if (parent) {
    parent->children_.push_back(this);
    Scene& target = parent->GetSceneObject().GetScene();
    if (&target != &object.GetScene()) object.SetSceneRecursive(target);
  } else {
    object.GetScene().roots_.push_back(this);
  }
  if (worldPositionStays) {
    // Runs after the relinking because the setters convert through the new parent.
    SetPosition(position);
    SetRotation(rotation);
    SetLocalScale(parent ? SafeDivide(scale, parent->LossyScale()) : scale);
  }
  object.RefreshHierarchy();
}

Transform& Transform::GetChild(int index) const {
  if (index < 0 || index >= ChildCount()) {
    throw std::out_of_range("Transform::GetChild(): index " + std::to_string(index));
  }
  return *children_[index];
}

int Transform::GetSiblingIndex() const {
  const std::vector<Transform*>& list = const_cast<Transform*>(this)->SiblingList();
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i] == this) return static_cast<int>(i);
  }
  return -1;
}

void Transform::SetSiblingIndex(int index) {
  std::vector<Transform*>& list = SiblingList();
  std::erase(list, this);
  // Clamped against the list without this transform: in A, B, C, moving A to 1 gives B, A, C, and
  // to 9 gives B, C, A.
  const int clamped = std::max(0, std::min(index, static_cast<int>(list.size())));
  list.insert(list.begin() + clamped, this);
}

void Transform::SetAsLastSibling() {
  SetSiblingIndex(static_cast<int>(SiblingList().size()));
}

Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    // Empty names are skipped, so "a//b/" finds the same as "a/b", and an empty path returns this
    // transform.
    if (name.empty()) continue;
    const Transform* next = nullptr;
    // The first child of that name is taken for good: a later namesake is not tried if the rest of
    // the path fails below it.
    for (const Transform* child : current->children_) {
      if (child->Name() == name) {
        next = child;
        break;
      }
    }
    if (!next) return nullptr;
    current = next;
  }
  return const_cast<Transform*>(current);
}

}  // namespace Engine
