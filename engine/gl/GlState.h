#pragma once

#include "engine/gl/GlApi.h"
#include "engine/gl/RenderStats.h"

namespace Engine {

// The GL state the backend changes, kept on the CPU side so that a bind of what is already
// bound costs nothing, and counted for RenderStats. Everything that draws goes through it.
class GlState {
 public:
  explicit GlState(const GlApi& gl) : gl_(gl) {}

  // Forgets what it knew (another user may have changed the context) and the counts.
  void BeginFrame();
  const RenderStats& Stats() const { return stats_; }

  void UseProgram(GLuint program);
  void BindTexture(GLuint texture);
  void BindVertexArray(GLuint vertexArray);
  void SetBlend(bool on) { Toggle(GL_BLEND, on, blend_); }
  void SetDepthTest(bool on) { Toggle(GL_DEPTH_TEST, on, depthTest_); }
  void SetCull(bool on) { Toggle(GL_CULL_FACE, on, cull_); }
  void SetDepthWrite(bool on);
  void CountDraw() { ++stats_.drawCalls; }

 private:
  // Unknown until set: -1.
  void Toggle(GLenum capability, bool on, int& known);

  const GlApi& gl_;
  RenderStats stats_;
  GLint program_ = -1;
  GLint texture_ = -1;
  GLint vertexArray_ = -1;
  int blend_ = -1;
  int depthTest_ = -1;
  int cull_ = -1;
  int depthWrite_ = -1;
};

}  // namespace Engine
