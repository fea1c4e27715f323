#pragma once

#include <cstdint>

namespace Engine {

class SceneObject;

// What copying an object costs, in units that are the same on every machine, so a
// background load spreads the same content over the same frames everywhere (tests and
// replays included); wall time never decides. The weights follow the measured cost of each
// step (bench/load_bench), one unit being about the copy of one plain field.
class LoadWork {
 public:
  // Making an object with its transform, named, placed and mapped to its original.
  static constexpr uint32_t kObject = 16;
  // Making a component and adding it.
  static constexpr uint32_t kComponent = 24;
  // Visiting an object to copy its fields, and finding each component's class there.
  static constexpr uint32_t kObjectCopy = 1;
  static constexpr uint32_t kComponentCopy = 4;
  // Copying one field, what it names pointed at the copy.
  static constexpr uint32_t kField = 1;
  // What a background load spends per frame unless its world says otherwise: under a
  // millisecond on a desktop core, a few on a phone's.
  static constexpr uint64_t kDefaultBudget = 30000;

  struct Split {
    uint32_t make = 0;  // the object and its components
    uint32_t copy = 0;  // their fields, once every object of the load exists
  };
  static Split Of(const SceneObject& object);
};

}  // namespace Engine
