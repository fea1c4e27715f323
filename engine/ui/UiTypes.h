#pragma once

namespace Engine {

// Registers the user-interface classes and enumerations (canvas, layout, graphics, buttons,
// typewriter). Safe to call more than once.
void RegisterUiTypes();

}  // namespace Engine
