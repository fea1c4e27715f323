#pragma once

namespace Engine {

// Registers the object model's and the math value classes content can name: scene objects,
// transforms, behaviours, curves, gradients and their keys. Safe to call more than once.
void RegisterCoreTypes();

}  // namespace Engine
