#pragma once

#include <array>
#include <cstdint>

namespace Engine {

class Component;

// What a walk over many objects found among one object's components, kept with the object
// and trusted only while SceneObject::ComponentsVersion still reads `version`, so a walk
// that passes the object every frame looks among its components once. Its owner decides
// what each place holds (the UI keeps an element's layout and canvas here).
struct ComponentMemo {
  uint64_t version = 0;  // of the components it was read from; 0 for never
  std::array<Component*, 2> found{};
};

}  // namespace Engine
