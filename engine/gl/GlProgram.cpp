/*
 * Turns a program's vertex and fragment source into one linked GL program and records where its
 * uniforms live. The constructor runs the whole path: it compiles both stages, links them,
 * releases the shader objects and then looks up the uniforms, so an object that exists is ready to
 * use. A failing stage throws with the driver's log, and whatever was made up to that point is
 * released on the way out.
 */
#include "engine/gl/GlProgram.h"

#include <stdexcept>
#include <vector>

namespace Engine {

namespace {

// The two getters are passed in so that shaders and programs, whose GL calls have the same shape,
// share this code. GL's length counts the closing zero; a length of 0 still gives a one-byte
// buffer holding zero, hence an empty string.
template <class GetLength, class GetLog>
std::string InfoLog(GLuint object, GetLength getLength, GetLog getLog) {
  GLint length = 0;
  getLength(object, GL_INFO_LOG_LENGTH, &length);
  std::vector<char> text(static_cast<size_t>(length > 1 ? length : 1));
  getLog(object, static_cast<GLsizei>(text.size()), nullptr, text.data());
  return std::string(text.data());
}

}  // namespace

GlProgram::GlProgram(const GlApi& gl, ShaderProgram program, ShaderFlavour flavour) : gl_(gl) {
  const std::string_view name = ShaderSources::Name(program);
  const GLuint vertex =
      Compile(GL_VERTEX_SHADER, ShaderSources::Source(program, ShaderStage::Vertex, flavour), name);
  GLuint fragment = 0;
  try {
    fragment = Compile(GL_FRAGMENT_SHADER,
                       ShaderSources::Source(program, ShaderStage::Fragment, flavour), name);
    Link(vertex, fragment, name);
  } catch (...) {
    // A constructor that throws gets no destructor call, so the program is released here too.
    // `fragment` and `id_` are still 0 if their step was not reached.
    gl_.DeleteShader(vertex);
    if (fragment) gl_.DeleteShader(fragment);
    if (id_) gl_.DeleteProgram(id_);
    throw;
  }
  // The linked program no longer needs its shaders. GL only marks an attached shader for deletion
  // and frees it along with the program.
  gl_.DeleteShader(vertex);
  gl_.DeleteShader(fragment);
  FindUniforms();
}

GlProgram::~GlProgram() {
  gl_.DeleteProgram(id_);
}

GLuint GlProgram::Compile(GLenum type, const std::string& source, std::string_view name) const {
  const GLuint shader = gl_.CreateShader(type);
  const char* text = source.c_str();
  gl_.ShaderSource(shader, 1, &text, nullptr);
  gl_.CompileShader(shader);
  GLint ok = GL_FALSE;
  gl_.GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == GL_TRUE) return shader;
  // The log has to be read before the shader is deleted, as it goes with it.
  const std::string log = InfoLog(shader, gl_.GetShaderiv, gl_.GetShaderInfoLog);
  gl_.DeleteShader(shader);
  throw std::runtime_error("shader \"" + std::string(name) + "\" (" +
                           (type == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                           ") does not compile: " + log);
}

void GlProgram::Link(GLuint vertex, GLuint fragment, std::string_view name) {
  // Stored in the member before the link is checked, so that the constructor's handler can delete
  // it when this throws.
  id_ = gl_.CreateProgram();
  gl_.AttachShader(id_, vertex);
  gl_.AttachShader(id_, fragment);
  gl_.LinkProgram(id_);
  GLint ok = GL_FALSE;
  gl_.GetProgramiv(id_, GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) {
    throw std::runtime_error("shader \"" + std::string(name) + "\" does not link: " +
                             InfoLog(id_, gl_.GetProgramiv, gl_.GetProgramInfoLog));
  }
}

void GlProgram::FindUniforms() {
  auto at = [this](const char* uniform) { return gl_.GetUniformLocation(id_, uniform); };
  uniforms_.viewProjection = at("uViewProjection");
  uniforms_.toLight = at("uToLight");
  uniforms_.lightColor = at("uLightColor");
  uniforms_.skyAmbient = at("uSkyAmbient");
  uniforms_.groundAmbient = at("uGroundAmbient");
  uniforms_.cameraPosition = at("uCameraPosition");
  uniforms_.shadowMatrix = at("uShadowMatrix");
  uniforms_.shadowOffset = at("uShadowOffset");
  // Every sampler reads texture unit 0 but the shadow map's.
  gl_.UseProgram(id_);
  for (const char* sampler : {"uMainTex", "uTexture"}) {
    // Uniform1i writes to the program in use, hence the UseProgram above. A sampler this program
    // lacks gives -1 and is skipped.
    const GLint place = at(sampler);
    if (place >= 0) gl_.Uniform1i(place, 0);
  }
  if (const GLint place = at("uShadowMap"); place >= 0) gl_.Uniform1i(place, kShadowUnit);
  // Leaves no program in use, rather than the one that was in use before.
  gl_.UseProgram(0);
}

}  // namespace Engine
