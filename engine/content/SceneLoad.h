#pragma once

#include <string>

#include "engine/content/TreeCopier.h"
#include "engine/core/FrameService.h"

namespace Engine {

class Scene;

// A scene being built from its prototype over several frames, a slice of objects per
// frame; when every object and field is copied the scene starts and everything in it wakes.
class SceneLoad : public FrameService {
 public:
  SceneLoad(World& world, Scene& prototype, bool single, size_t objectsPerFrame);
  ~SceneLoad() override;

  // 0 at the start, 1 once the scene has started.
  float Progress() const;
  bool IsDone() const { return done_; }
  const std::string& SceneName() const { return name_; }

  void Run(World& world) override;
  // Does all remaining work now.
  void Finish();

 private:
  World& world_;
  Scene& staging_;
  std::string name_;
  TreeCopier copier_;
  bool single_;
  size_t objectsPerFrame_;
  bool done_ = false;
};

}  // namespace Engine
