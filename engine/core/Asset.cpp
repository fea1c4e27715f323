#include "engine/core/Asset.h"

#include <stdexcept>

#include "engine/core/WorldInternals.h"

namespace Engine {

Asset::~Asset() {
  // One the world never took (a renderer's own copy of a material) belongs to the world
  // whose objects are being torn down or run as it goes: the current one.
  World* world = world_ ? world_ : World::CurrentOrNull();
  if (world) WorldInternals::NoteAssetFreed(*world);
}

void Asset::DestroyImmediately() {
  // Assets live as long as their world: the content they came from is read only once.
  throw std::logic_error("Asset::Destroy(): assets are unloaded with their world");
}

}  // namespace Engine
