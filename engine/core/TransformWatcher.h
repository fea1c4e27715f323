#pragma once

namespace Engine {

class Transform;

// Hears when a transform's world pose may have changed: its own local pose, a parent's, or
// its place in the hierarchy. A service that keeps what it worked out from a pose (a draw
// item) learns this way which ones to work out again, instead of looking at every pose each
// frame. Told once per change from a fresh pose to a stale one, before the new pose is
// worked out; telling must neither throw nor change transforms. The watchers of a transform
// are linked through themselves, so watching allocates nothing; a watcher watches one
// transform at a time (Transform::AddWatcher) and stops (RemoveWatcher) before either is freed.
class TransformWatcher {
 public:
  virtual void WorldPoseChanged() = 0;

 protected:
  TransformWatcher() = default;
  ~TransformWatcher() = default;
  TransformWatcher(const TransformWatcher&) = delete;
  TransformWatcher& operator=(const TransformWatcher&) = delete;

 private:
  friend class Transform;
  TransformWatcher* nextWatcher_ = nullptr;
};

}  // namespace Engine
