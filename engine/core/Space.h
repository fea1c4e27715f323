#pragma once

namespace Engine {

// Which frame a pose is read in: the world's, or the object's own (relative to its parent).
enum class Space { World, Self };

}  // namespace Engine
