#pragma once

namespace Engine {

// Registers the animation classes content can name. Safe to call more than once.
void RegisterAnimationTypes();

}  // namespace Engine
