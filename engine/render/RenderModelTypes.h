#pragma once

namespace Engine {

// Registers the classes of the rendering model (cameras, meshes, textures, materials and
// their renderers) that content can name. Safe to call more than once.
void RegisterRenderModelTypes();

}  // namespace Engine
