#pragma once

#include <string>
#include <string_view>

namespace Engine {

// The backend's shader programs. Each is one body for both GLSL flavours: the desktop
// `#version 330 core` and `#version 300 es` (WebGL2, phones), which only differ in the
// prefix, so what is linted in one flavour is what runs in the other.
// Shiny is Lit with a highlight and a rim, for materials that ask for them.
enum class ShaderProgram { Lit, Shiny, Unlit, Liquid, Line, Sprite, Shadow, EdgeFilter, Count };

enum class ShaderFlavour { Desktop, Es };

enum class ShaderStage { Vertex, Fragment };

class ShaderSources {
 public:
  // The complete source of one stage of a program in a flavour.
  static std::string Source(ShaderProgram program, ShaderStage stage, ShaderFlavour flavour);
  // A short lower-case name ("lit", "sprite"), for messages and file names.
  static std::string_view Name(ShaderProgram program);

 private:
  static std::string_view Prefix(ShaderFlavour flavour);
  static std::string_view Defines(ShaderProgram program);
  static std::string_view Body(ShaderProgram program, ShaderStage stage);
};

}  // namespace Engine
