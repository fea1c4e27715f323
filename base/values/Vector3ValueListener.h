/*
 * Ties BaseValueListener to Engine::Vector3 and Vector3Value, with no state or overrides of its
 * own.
 */
#pragma once

#include "base/values/BaseValueListener.h"
#include "base/values/Vector3Value.h"

namespace Tavik::Base {

class Vector3ValueListener : public BaseValueListener<Engine::Vector3, Vector3Value> {
 public:
  using Super = BaseValueListener<Engine::Vector3, Vector3Value>;
};

}  // namespace Tavik::Base
