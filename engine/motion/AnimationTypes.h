#pragma once

namespace Engine {

// Registers the animation and particle classes content can name. Safe to call more than once.
void RegisterMotionAnimationTypes();

}  // namespace Engine
