#pragma once

namespace Engine {

// How a texture without a file is filled: one colour; from the first colour at the bottom
// to the second at the top; or squares of the two colours, the first at the bottom left.
enum class TexturePattern { Solid, Gradient, Checker };

}  // namespace Engine
