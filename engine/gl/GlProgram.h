#pragma once

#include <string>

#include "engine/gl/GlApi.h"
#include "engine/gl/ShaderSources.h"

namespace Engine {

// One linked shader program with the places of every uniform the backend sets (-1 for those
// it lacks, which GL then ignores), looked up once at link time. Samplers read unit 0, the shadow map unit 1.
class GlProgram {
 public:
  struct Uniforms {
    GLint viewProjection = -1;
    GLint toLight = -1;
    GLint lightColor = -1;
    GLint skyAmbient = -1;
    GLint groundAmbient = -1;
    GLint cameraPosition = -1;
    GLint shadowMatrix = -1;
    GLint shadowOffset = -1;
  };

  // Compiles and links the program in the flavour of the current context;
  // std::runtime_error with the compiler's log when that fails.
  GlProgram(const GlApi& gl, ShaderProgram program, ShaderFlavour flavour);
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  // The texture unit the shadow map is bound to.
  static constexpr int kShadowUnit = 1;

  GLuint Id() const { return id_; }
  const Uniforms& Locations() const { return uniforms_; }

 private:
  GLuint Compile(GLenum type, const std::string& source, std::string_view name) const;
  void Link(GLuint vertex, GLuint fragment, std::string_view name);
  void FindUniforms();

  const GlApi& gl_;
  GLuint id_ = 0;
  Uniforms uniforms_;
};

}  // namespace Engine
