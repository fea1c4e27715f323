/*
 * Makes BaseValue over Engine::Vector3 a distinct class with inherited behaviour.
 */
#pragma once

#include "base/values/BaseValue.h"
#include "engine/math/MathTypes.h"

namespace Tavik::Base {

class Vector3Value : public BaseValue<Engine::Vector3> {
 public:
  using Super = BaseValue<Engine::Vector3>;
};

}  // namespace Tavik::Base
