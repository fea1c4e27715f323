#pragma once

namespace Engine {

// Registers every engine class that content can name: the list of every service's list,
// kept above all of them. Safe to call more than once.
void RegisterEngineTypes();

}  // namespace Engine
