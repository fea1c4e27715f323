#pragma once

namespace Tavik::Base {

// Holder for extension operations on the engine's shared generator; it has none yet (the
// operations that draw from it are on VortaRandomHelper).
class VortaRandomExtensions {};

}  // namespace Tavik::Base
