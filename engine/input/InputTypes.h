#pragma once

namespace Engine {

// Registers the touch-selection and trigger-sensor classes content can name. Safe to call
// more than once.
void RegisterInputTypes();

}  // namespace Engine
