#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/ObjectHandle.h"

#include "engine/render/RenderBackend.h"
#include "engine/render/ShadowProjection.h"
#include "engine/gl/FontAtlas.h"
#include "engine/gl/GlApi.h"
#include "engine/gl/GlBackendOptions.h"
#include "engine/gl/GlFramebuffer.h"
#include "engine/gl/GlInstanceBuffer.h"
#include "engine/gl/GlMeshCache.h"
#include "engine/gl/GlProgram.h"
#include "engine/gl/GlScreenComposer.h"
#include "engine/gl/GlShadowMap.h"
#include "engine/gl/GlState.h"
#include "engine/gl/GlTextureCache.h"
#include "engine/gl/GlUiPass.h"
#include "engine/gl/SpriteBatch.h"

namespace Engine {

class Canvas;
struct DrawItem;

// Draws frames with OpenGL 3.3 core / ES 3.0 into its own framebuffer of the screen's size,
// multisampled where the context offers it: first the shadow casters into the main light's
// shadow map, then the opaque meshes sorted to change as little state as they can and nearest first among alike ones, every run of copies of a mesh drawn alike in one instanced call, the transparent ones and
// the world-space canvases after them from the farthest to the nearest, particles facing the
// camera, debug lines with and then without the depth test, and last the screen canvases in
// drawing order. Everything it
// needs on the GPU is made on first use and reused, so a steady frame allocates nothing.
// Needs the context current on this thread for its whole life.
class GlBackend : public RenderBackend {
 public:
  // Builds the shaders and the font atlas; std::runtime_error when a shader does not build.
  // A font that cannot be read is logged: texts then draw nothing.
  GlBackend(const GlApi& gl, GlBackendOptions options = {});
  ~GlBackend() override;

  void Draw(const DrawList& frame) override;

  // What the last frame cost.
  const RenderStats& LastStats() const { return stats_; }
  // Puts the last frame at the fitted rect of a drawable area of the given size, with the
  // backdrop picture (or black, without one) around it, for ReadComposedPixels.
  void Compose(const ScreenFit& fit, int drawableWidth, int drawableHeight,
               const Texture2D* backdrop);
  // The same, straight into the window's framebuffer.
  void Present(const ScreenFit& fit, int drawableWidth, int drawableHeight,
               const Texture2D* backdrop);
  // Waits until the GPU has finished everything asked of it (for measuring frame times).
  void Finish() { gl_.Finish(); }
  // The last frame's pixels, RGBA rows from the top; its size in `width` and `height`.
  void ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height);
  // The same of what was composed last: the drawable area, backdrop and all.
  void ReadComposedPixels(std::vector<uint8_t>& rgba, int& width, int& height);

 private:
  // One thing the 3D pass draws: a mesh, or a world-space canvas (blended like a
  // transparent mesh and sorted among them).
  struct WorldDraw {
    const DrawItem* item;  // null for a canvas
    Canvas* canvas;        // null for a mesh
    ShaderProgram program;
    GLuint texture;
    float depth;  // along the camera's forward
    uint32_t order;
    uint32_t instance;  // its place in the instance buffer (a mesh's)
    bool transparent;
  };

  // What the shadow map was drawn from: a caster's mesh as it was, and where it stood.
  struct ShadowCaster {
    ObjectHandle mesh;
    int32_t revision;
    Matrix4x4 localToWorld;
    bool operator==(const ShadowCaster&) const = default;
  };

  void BeginFrame(const DrawList& frame);
  void BeginPicture(const DrawList& frame);
  void SetLighting(const GlProgram& program);
  void CollectDraws(const DrawList& frame);
  void CollectInstances();
  size_t RunEnd(size_t first, bool shadowPass) const;
  void DrawRun(size_t first, size_t end);
  void DrawShadows();
  bool ShadowMapIsCurrent();
  void DrawShadowCasters();
  static bool CastsShadow(const WorldDraw& draw);
  void CollectWorldCanvases(const DrawList& frame);
  void DrawWorld();
  void DrawMeshes(size_t first, size_t end);
  void DrawWorldCanvas(Canvas& canvas);
  void DrawParticles(const DrawList& frame);
  void DrawLines(const DrawList& frame);
  void DrawLineRun(size_t first, size_t count, bool depthTest);
  void Resolve();
  const GlProgram& Program(ShaderProgram program) const;

  const GlApi& gl_;
  GlBackendOptions options_;
  GlState state_;
  GlFramebuffer framebuffer_;
  std::unique_ptr<GlShadowMap> shadowMap_;  // none when shadows are off
  ShadowProjection shadowProjection_;
  Matrix4x4 shadowMatrix_{1.0f};  // world to the shadow map's texture coordinates and depth
  // The casters and the light's view the map holds, and those of this frame.
  std::vector<ShadowCaster> drawnCasters_, casters_;
  Matrix4x4 drawnLightView_{0.0f};
  bool shadowMapDrawn_ = false;
  GlMeshCache meshes_;
  GlInstanceBuffer instances_;
  GlTextureCache textures_;
  GlScreenComposer composer_;
  std::array<std::unique_ptr<GlProgram>, static_cast<size_t>(ShaderProgram::Count)> programs_;
  std::array<bool, static_cast<size_t>(ShaderProgram::Count)> lighted_{};  // this frame
  FontAtlas font_;
  SpriteBatch sprites_;
  GlUiPass ui_;
  GLuint white_ = 0;
  GLuint disc_ = 0;
  GLuint filterArray_ = 0;  // no attributes: the filter's triangle comes from its vertex ids
  GLuint lineArray_ = 0;
  GLuint lineBuffer_ = 0;
  size_t lineBufferBytes_ = 0;
  Matrix4x4 viewProjection_{1.0f};
  Vector3 cameraRight_{1.0f, 0.0f, 0.0f};
  Vector3 cameraUp_{0.0f, 1.0f, 0.0f};
  Vector3 cameraPosition_{0.0f};
  int shadowDraws_ = 0;
  std::vector<WorldDraw> draws_;
  std::vector<float> lineVertices_;
  RenderStats stats_;
};

}  // namespace Engine
