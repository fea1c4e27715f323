#pragma once

#include <vector>

#include "base/ui/BasePanel.h"
#include "engine/core/Asset.h"
#include "engine/core/Ref.h"

namespace Engine {
template <class T>
class ClassBuilder;
}

namespace Tavik::Base {

// The screen templates of the user interface, listed by designers: at most one of each
// screen class. Read-only to the game.
class UiElementsCollection final : public Engine::Asset {
 public:
  using Super = Engine::Asset;
  const std::vector<Engine::Ref<BasePanel>>& Panels() const { return panels; }

  static void Reflect(Engine::ClassBuilder<UiElementsCollection>& c);

 private:
  std::vector<Engine::Ref<BasePanel>> panels;
};

}  // namespace Tavik::Base
