#pragma once

namespace Tavik::Base {

// Registers RagdollController and ActivateOnKeypress. Safe to call more than once.
void RegisterRagdollAndKeyTypes();

}  // namespace Tavik::Base
