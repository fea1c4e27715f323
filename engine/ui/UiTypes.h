#pragma once

namespace Engine {

// Registers the user-interface classes and enumerations (canvas, layout, graphics, buttons,
// typewriter), after the camera classes they name. Safe to call more than once.
void RegisterUiTypes();

}  // namespace Engine
