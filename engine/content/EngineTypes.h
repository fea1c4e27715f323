#pragma once

namespace Engine {

// Registers every engine class that content can name. Safe to call more than once.
void RegisterEngineTypes();

}  // namespace Engine
