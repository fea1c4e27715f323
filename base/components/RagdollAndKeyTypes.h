#pragma once

namespace Tavik::Base {

// Registers RagdollController and ActivateOnKeypress (and the physics classes they use).
// Safe to call more than once.
void RegisterRagdollAndKeyTypes();

}  // namespace Tavik::Base
