#include "engine/core/Asset.h"

#include <stdexcept>

namespace Engine {

Asset::~Asset() {
  ++freed_;
}

void Asset::DestroyImmediately() {
  // Assets live as long as their world: the content they came from is read only once.
  throw std::logic_error("Asset::Destroy(): assets are unloaded with their world");
}

}  // namespace Engine
