#pragma once

namespace Tavik::Base {

// Registers the screen base, the screen collection and the UI manager. Safe to call more
// than once.
void RegisterUiManagerTypes();

}  // namespace Tavik::Base
