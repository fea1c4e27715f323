/*
 * Passes a state change on to GL only when it differs from the last value recorded here, and
 * counts those that go through. The record holds only while changes to this state come through
 * this class; BeginFrame drops it.
 */
#include "engine/gl/GlState.h"

namespace Engine {

void GlState::BeginFrame() {
  stats_ = RenderStats();
  // No boolean state or ordinary GL name equals -1, so the next call of each setter reaches GL.
  program_ = texture_ = vertexArray_ = -1;
  blend_ = depthTest_ = cull_ = depthWrite_ = -1;
}

void GlState::UseProgram(GLuint program) {
  if (program_ == static_cast<GLint>(program)) return;
  program_ = static_cast<GLint>(program);
  gl_.UseProgram(program);
  ++stats_.stateChanges;
}

void GlState::BindTexture(GLuint texture) {
  // One texture is remembered, without its unit, so the active unit must stay the same between
  // calls.
  if (texture_ == static_cast<GLint>(texture)) return;
  texture_ = static_cast<GLint>(texture);
  gl_.BindTexture(GL_TEXTURE_2D, texture);
  ++stats_.stateChanges;
}

void GlState::BindVertexArray(GLuint vertexArray) {
  if (vertexArray_ == static_cast<GLint>(vertexArray)) return;
  vertexArray_ = static_cast<GLint>(vertexArray);
  gl_.BindVertexArray(vertexArray);
  ++stats_.stateChanges;
}

void GlState::SetDepthWrite(bool on) {
  if (depthWrite_ == static_cast<int>(on)) return;
  depthWrite_ = static_cast<int>(on);
  gl_.DepthMask(on ? GL_TRUE : GL_FALSE);
  ++stats_.stateChanges;
}

// `known` is the caller's own field, updated in place.
void GlState::Toggle(GLenum capability, bool on, int& known) {
  if (known == static_cast<int>(on)) return;
  known = static_cast<int>(on);
  if (on) {
    gl_.Enable(capability);
  } else {
    gl_.Disable(capability);
  }
  ++stats_.stateChanges;
}

}  // namespace Engine
