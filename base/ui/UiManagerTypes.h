#pragma once

namespace Tavik::Base {

// Registers the screen base, the screen collection and the UI manager, after the engine's
// user-interface classes they build on. Safe to call more than once.
void RegisterUiManagerTypes();

}  // namespace Tavik::Base
