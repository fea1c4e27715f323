#pragma once

namespace Engine {

// The shapes a Mesh asset can be built as.
enum class PrimitiveShape { Cube, Sphere, Cylinder, Capsule, Cone, Quad };

}  // namespace Engine
