#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"

namespace Tavik::Base {

// A project-wide settings asset reached through TavikGlobal::Instance(). It has no fields of
// its own; a project derives its settings from it or uses it as it is. The first one to be
// enabled (loaded) becomes the global one. Main thread only.
class TavikGlobal : public Engine::Asset {
 public:
  using Super = Engine::Asset;
  // The global asset. Before any was enabled, the loaded assets are searched: with none the
  // error is logged and nullptr returned (on every such call), several are logged and the
  // first is taken.
  static TavikGlobal* Instance();

  void OnEnable() override;

 private:
  // Empty again once its world is torn down, since assets live as long as their world.
  static inline Engine::Ref<TavikGlobal> instance_;
};

}  // namespace Tavik::Base
