#pragma once

namespace Engine {

// Registers the rendering classes content can name. Safe to call more than once.
void RegisterRenderTypes();

}  // namespace Engine
