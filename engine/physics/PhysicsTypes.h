#pragma once

namespace Engine {

// Registers the physics classes and enumerations content can name. Safe to call more than
// once; the engine's core types come first.
void RegisterPhysicsTypes();

}  // namespace Engine
