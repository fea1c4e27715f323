#pragma once

namespace Tavik::Base {

// Registers every base-library class that content can name, after the engine's. Safe to
// call more than once.
void RegisterBaseTypes();

}  // namespace Tavik::Base
