#pragma once

namespace Tavik::Base {

// Registers the camera system, the shake manager and the shake settings content can name,
// after the engine's camera types. Safe to call more than once.
void RegisterCameraSystemTypes();

}  // namespace Tavik::Base
