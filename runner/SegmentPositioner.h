#pragma once

#include "engine/core/Behaviour.h"

namespace Engine {
template <class T>
class ClassBuilder;
}  // namespace Engine

namespace Tavik::Runner {

// Two numbers placed on a scene object in content for the runner's segments; it does
// nothing itself, and their meaning is the business of whoever reads them.
class SegmentPositioner : public Engine::Behaviour {
 public:
  using Super = Engine::Behaviour;
  static void Reflect(Engine::ClassBuilder<SegmentPositioner>& c);

  float position = 0;
  float x = 0;
};

}  // namespace Tavik::Runner
