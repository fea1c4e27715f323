/*
 * Fills the current or owning world's single instance slot either when an asset is enabled or when
 * a lookup has to search; whichever comes first wins.
 */
#include "base/core/TavikGlobal.h"

#include <vector>

#include "base/core/SingletonSearch.h"
#include "engine/core/World.h"

namespace Tavik::Base {

TavikGlobal* TavikGlobal::Instance() {
  Engine::World* world = Engine::World::CurrentOrNull();
  // An empty candidate list still goes through First, so having no world logs the same error as
  // finding no asset.
  if (!world) return SingletonSearch::First(std::vector<TavikGlobal*>());
  if (TavikGlobal* known = world->FindInstance<TavikGlobal>()) return known;
  TavikGlobal* found = SingletonSearch::First(world->FindAllLoaded<TavikGlobal>());
  if (found) {
    world->SetInstance(*found);
    Engine::Object::KeepAcrossSceneLoads(*found);
  }
  return found;
}

void TavikGlobal::OnEnable() {
  Engine::World* world = OwningWorld();
  if (world && !world->FindInstance<TavikGlobal>()) world->SetInstance(*this);
}

}  // namespace Tavik::Base
