#pragma once

#include <cstdint>
#include <string>

#include "engine/content/TreeCopier.h"
#include "engine/core/FrameService.h"

namespace Engine {

class Scene;

// A scene being built from its prototype over several frames, each frame spending the load
// budget of its world's ContentStore (counted in LoadWork units, never in time); when every
// object and field is copied the scene starts and everything in it wakes.
class SceneLoad : public FrameService {
 public:
  SceneLoad(World& world, Scene& prototype, bool single);
  ~SceneLoad() override;

  // 0 at the start, 1 once the scene has started; the share of the work done.
  float Progress() const;
  bool IsDone() const { return done_; }
  const std::string& SceneName() const { return name_; }
  // The work the last frame did, and the dearest single object of the scene.
  uint64_t LastFrameWork() const { return lastFrameWork_; }
  uint64_t LargestObjectWork() const { return copier_.LargestObjectWork(); }
  uint64_t TotalWork() const { return copier_.TotalWork(); }

  void Run(World& world) override;
  // Does all remaining work now.
  void Finish();

 private:
  void Start();

  World& world_;
  Scene& staging_;
  std::string name_;
  TreeCopier copier_;
  bool single_;
  bool done_ = false;
  uint64_t lastFrameWork_ = 0;
};

}  // namespace Engine
