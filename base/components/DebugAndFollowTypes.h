#pragma once

namespace Tavik::Base {

// Registers the following and transform-driving components content can name, after the
// base value types. Safe to call more than once.
void RegisterDebugAndFollowTypes();

}  // namespace Tavik::Base
