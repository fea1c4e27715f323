/*
 * Settles which asset is the global one, either as an asset is enabled or by a search on request.
 * Both paths write instance_ only when it reads empty, so a live choice is not replaced.
 */
#include "base/core/TavikGlobal.h"

#include <vector>

#include "base/core/SingletonSearch.h"
#include "engine/core/World.h"

namespace Tavik::Base {

TavikGlobal* TavikGlobal::Instance() {
  if (TavikGlobal* known = instance_.Get()) return known;
  Engine::World* world = Engine::World::CurrentOrNull();
  TavikGlobal* found = SingletonSearch::First(world ? world->FindAllLoaded<TavikGlobal>()
                                                    : std::vector<TavikGlobal*>());
  if (found) {
    instance_ = *found;
    Engine::Object::KeepAcrossSceneLoads(*found);
  }
  return found;
}

void TavikGlobal::OnEnable() {
  if (!instance_) instance_ = *this;
}

}  // namespace Tavik::Base
