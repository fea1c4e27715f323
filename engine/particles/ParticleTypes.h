#pragma once

namespace Engine {

// Registers the particle classes content can name. Safe to call more than once.
void RegisterParticleTypes();

}  // namespace Engine
