#pragma once

namespace Tavik::Runner {

// Registers the runner library's classes that content can name, after the engine's. Safe
// to call more than once.
void RegisterRunnerTypes();

}  // namespace Tavik::Runner
