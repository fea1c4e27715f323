#pragma once

#include <vector>

#include "base/components/ShakeConfig.h"
#include "engine/core/Asset.h"

namespace Tavik::Base {

// A data asset listing shake settings; walking it walks `shakes` in list order.
class CameraShakeCollection : public Engine::Asset {
 public:
  using Super = Engine::Asset;
  using const_iterator = std::vector<ShakeConfig>::const_iterator;

  const std::vector<ShakeConfig>& Shakes() const { return shakes; }
  const_iterator begin() const { return shakes.begin(); }
  const_iterator end() const { return shakes.end(); }

  static void Reflect(Engine::ClassBuilder<CameraShakeCollection>& c);

 private:
  std::vector<ShakeConfig> shakes;
};

}  // namespace Tavik::Base
