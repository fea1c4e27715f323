#pragma once

namespace Tavik::Base {

// Registers the base library's math value types content can hold (MinMax, Prs) and the
// Direction names. Safe to call more than once.
void RegisterBaseMathTypes();

}  // namespace Tavik::Base
