#pragma once

#include "engine/core/Asset.h"

namespace Tavik::Base {

// A project-wide settings asset reached through TavikGlobal::Instance(). It has no fields of
// its own; a project derives its settings from it or uses it as it is. The first one to be
// enabled (loaded) in a world becomes that world's global one; Instance() reads the current
// world's. Its world keeps it by handle, so it is empty again once the world is torn down.
// Main thread only.
class TavikGlobal : public Engine::Asset {
 public:
  using Super = Engine::Asset;
  // The global asset. Before any was enabled, the loaded assets are searched: with none the
  // error is logged and nullptr returned (on every such call), several are logged and the
  // first is taken.
  static TavikGlobal* Instance();

  void OnEnable() override;
};

}  // namespace Tavik::Base
