#pragma once

namespace Engine {

// Registers the math value types content can hold: curves, gradients and their keys.
// Safe to call more than once.
void RegisterMathTypes();

}  // namespace Engine
