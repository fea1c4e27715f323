#include "engine/gl/GlBackend.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleService.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/gl/GlUpload.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiInput.h"

namespace Engine {

namespace {

constexpr int kDiscSize = 32;
// How far off a surface its shadow lookup starts, in texels of the map: enough that a
// surface sloping away from the light does not shade itself in stripes.
constexpr float kShadowOffsetTexels = 1.5f;
constexpr GLsizei kLineFloats = 7;  // position 3, colour 4

ShaderProgram ProgramFor(const Material& material) {
  const std::string& shader = material.Shader();
  if (shader == "unlit") return ShaderProgram::Unlit;
  if (shader == "liquid") return ShaderProgram::Liquid;
  return material.FloatOr("_Gloss", 0.0f) > 0.0f || material.FloatOr("_Rim", 0.0f) > 0.0f
             ? ShaderProgram::Shiny
             : ShaderProgram::Lit;
}

// A soft round spot for particles: opaque in the middle, fading out at the rim.
std::vector<uint8_t> DiscPixels() {
  std::vector<uint8_t> pixels(static_cast<size_t>(kDiscSize) * kDiscSize * 4, 255);
  for (int y = 0; y < kDiscSize; ++y) {
    for (int x = 0; x < kDiscSize; ++x) {
      const float dx = (static_cast<float>(x) + 0.5f) / kDiscSize * 2.0f - 1.0f;
      const float dy = (static_cast<float>(y) + 0.5f) / kDiscSize * 2.0f - 1.0f;
      const float alpha = std::clamp((1.0f - std::sqrt(dx * dx + dy * dy)) * 3.0f, 0.0f, 1.0f);
      pixels[(static_cast<size_t>(y) * kDiscSize + x) * 4 + 3] =
          static_cast<uint8_t>(std::lround(alpha * 255.0f));
    }
  }
  return pixels;
}

// The world height the liquid reaches: the fraction `_Fullness` (1 without it) of the way
// from the lowest to the highest point of the mesh's bounds as placed in the world.
float FillLevel(const Mesh& mesh, const Material& material, const Matrix4x4& localToWorld) {
  const float fullness =
      material.HasFloat("_Fullness") ? std::clamp(material.GetFloat("_Fullness"), 0.0f, 1.0f) : 1;
  const Vector3 min = mesh.GetBounds().Min();
  const Vector3 max = mesh.GetBounds().Max();
  float low = INFINITY, high = -INFINITY;
  for (int corner = 0; corner < 8; ++corner) {
    const Vector3 local{corner & 1 ? max.x : min.x, corner & 2 ? max.y : min.y,
                        corner & 4 ? max.z : min.z};
    const float y = (localToWorld * Vector4(local, 1.0f)).y;
    low = std::min(low, y);
    high = std::max(high, y);
  }
  // Just below the bottom when empty, so that nothing shows.
  return fullness > 0.0f ? low + (high - low) * fullness : low - 1.0f;
}

// Sends every point beyond the shadow map's far corner, where the lit shader takes the
// whole light: for frames without shadows.
Matrix4x4 NoShadow() {
  Matrix4x4 matrix(0.0f);
  matrix[3] = Vector4(2.0f, 2.0f, 2.0f, 1.0f);
  return matrix;
}

// From clip space (-1..1) to the shadow map's texture coordinates and stored depth (0..1).
Matrix4x4 ClipToTexture() {
  Matrix4x4 matrix = glm::translate(Matrix4x4(1.0f), Vector3(0.5f));
  return glm::scale(matrix, Vector3(0.5f));
}

// Mesa's and the browsers' rasterisers on the processor, where four samples a pixel cost
// more than a filter over the finished picture.
bool DrawsInSoftware(const GlApi& gl) {
  const auto* renderer = reinterpret_cast<const char*>(gl.GetString(GL_RENDERER));
  if (!renderer) return false;
  const std::string_view name(renderer);
  for (std::string_view software : {"llvmpipe", "softpipe", "SwiftShader"})
    if (name.find(software) != std::string_view::npos) return true;
  return false;
}

void Read(GlFramebuffer& framebuffer, std::vector<uint8_t>& rgba, int& width, int& height) {
  framebuffer.ReadPixels(rgba);
  width = framebuffer.Width();
  height = framebuffer.Height();
}

}  // namespace

GlBackend::GlBackend(const GlApi& gl, GlBackendOptions options)
    : gl_(gl),
      options_(std::move(options)),
      state_(gl),
      framebuffer_(gl, options_.samples, options_.filterEdgesInSoftware && DrawsInSoftware(gl)),
      meshes_(gl, state_),
      instances_(gl),
      textures_(gl, state_),
      composer_(gl, textures_),
      font_(options_.fontFile),
      sprites_(gl, state_),
      ui_(textures_, font_, sprites_) {
  for (int i = 0; i < static_cast<int>(ShaderProgram::Count); ++i)
    programs_[i] =
        std::make_unique<GlProgram>(gl_, static_cast<ShaderProgram>(i), options_.flavour);
  if (options_.shadowMapSize > 0)
    shadowMap_ = std::make_unique<GlShadowMap>(gl_, options_.shadowMapSize);
  if (!font_.Problem().empty()) Log::Error("GlBackend: " + font_.Problem());
  const uint8_t white[4] = {255, 255, 255, 255};
  white_ = textures_.Make(1, 1, white);
  disc_ = textures_.Make(kDiscSize, kDiscSize, DiscPixels().data());
  gl_.GenVertexArrays(1, &filterArray_);
  gl_.GenVertexArrays(1, &lineArray_);
  gl_.GenBuffers(1, &lineBuffer_);
  state_.BindVertexArray(lineArray_);
  gl_.BindBuffer(GL_ARRAY_BUFFER, lineBuffer_);
  constexpr GLsizei stride = kLineFloats * sizeof(float);
  gl_.EnableVertexAttribArray(0);
  gl_.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
  gl_.EnableVertexAttribArray(1);
  gl_.VertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(3 * sizeof(float)));
}

GlBackend::~GlBackend() {
  gl_.DeleteVertexArrays(1, &filterArray_);
  gl_.DeleteVertexArrays(1, &lineArray_);
  gl_.DeleteBuffers(1, &lineBuffer_);
}

const GlProgram& GlBackend::Program(ShaderProgram program) const {
  return *programs_[static_cast<size_t>(program)];
}

void GlBackend::Draw(const DrawList& frame) {
  BeginFrame(frame);
  if (frame.camera) {
    CollectDraws(frame);
    DrawShadows();
  }
  BeginPicture(frame);
  if (frame.camera) {
    DrawWorld();
    DrawParticles(frame);
    DrawLines(frame);
  }
  // Screen canvases go on the resolved picture: their edges are in their own pictures and
  // glyphs, and every sample of them would cost as much again.
  Resolve();
  state_.SetDepthTest(false);
  state_.SetCull(false);
  state_.SetBlend(true);
  if (frame.world)
    ui_.DrawScreenCanvases(*frame.world, Program(ShaderProgram::Sprite), framebuffer_.Width(),
                           framebuffer_.Height());
  stats_ = state_.Stats();
  stats_.shadowDrawCalls = shadowDraws_;
  stats_.uiElementReads = ui_.ElementReads();
}

void GlBackend::BeginFrame(const DrawList& frame) {
  state_.BeginFrame();
  ui_.BeginFrame();
  shadowDraws_ = 0;
  shadowMatrix_ = NoShadow();
  viewProjection_ = frame.projection * frame.view;
  cameraRight_ = Vector3(frame.view[0][0], frame.view[1][0], frame.view[2][0]);
  cameraUp_ = Vector3(frame.view[0][1], frame.view[1][1], frame.view[2][1]);
  cameraPosition_ = Vector3(glm::inverse(frame.view)[3]);
  // Front faces wind clockwise seen from outside (see MeshData).
  gl_.FrontFace(GL_CW);
  gl_.DepthFunc(GL_LEQUAL);
}

void GlBackend::BeginPicture(const DrawList& frame) {
  lighted_.fill(false);
  // Only meshes have edges worth the samples.
  framebuffer_.Bind(Screen::Width(), Screen::Height(), frame.camera && !frame.items.empty());
  state_.SetDepthWrite(true);
  const Color& bg = options_.background;
  gl_.ClearColor(bg.r, bg.g, bg.b, bg.a);
  gl_.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // Alpha is kept opaque, so screenshots never come out see-through.
  gl_.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
}

// The frame's camera, light and shadow map, for the program in use that draws meshes.
void GlBackend::SetLighting(const GlProgram& program) {
  const GlProgram::Uniforms& u = program.Locations();
  const Vector3 toLight = glm::normalize(options_.toLight);
  gl_.UniformMatrix4fv(u.viewProjection, 1, GL_FALSE, &viewProjection_[0][0]);
  gl_.UniformMatrix4fv(u.shadowMatrix, 1, GL_FALSE, &shadowMatrix_[0][0]);
  gl_.Uniform1f(u.shadowOffset, shadowProjection_.TexelSize() * kShadowOffsetTexels);
  gl_.Uniform3f(u.toLight, toLight.x, toLight.y, toLight.z);
  gl_.Uniform3f(u.cameraPosition, cameraPosition_.x, cameraPosition_.y, cameraPosition_.z);
  const auto colour = [this](GLint place, const Color& c) { gl_.Uniform3f(place, c.r, c.g, c.b); };
  colour(u.lightColor, options_.lightColor);
  colour(u.skyAmbient, options_.skyAmbient);
  colour(u.groundAmbient, options_.groundAmbient);
}

void GlBackend::CollectDraws(const DrawList& frame) {
  draws_.clear();
  for (size_t i = 0; i < frame.items.size(); ++i) {
    const DrawItem& item = frame.items[i];
    if (!item.mesh || !item.material || item.mesh->TriangleCount() == 0) continue;
    GLuint texture = white_;
    if (item.material->HasTexture("_MainTex")) {
      if (const Texture2D* main = item.material->GetTexture("_MainTex"))
        texture = textures_.Get(*main);
    }
    const float depth = (frame.view * item.localToWorld[3]).z;
    draws_.push_back(WorldDraw{&item, nullptr, ProgramFor(*item.material), texture, depth,
                               static_cast<uint32_t>(i), 0, item.material->Transparent()});
  }
  CollectWorldCanvases(frame);
  // Opaque first, grouped so that program, texture and mesh change as seldom as they can,
  // and among alike ones the nearest first, so that what they hide is never shaded; then
  // the transparent ones from the farthest to the nearest.
  std::sort(draws_.begin(), draws_.end(), [](const WorldDraw& a, const WorldDraw& b) {
    if (a.transparent != b.transparent) return b.transparent;
    if (a.transparent) return a.depth != b.depth ? a.depth > b.depth : a.order < b.order;
    if (a.program != b.program) return a.program < b.program;
    if (a.texture != b.texture) return a.texture < b.texture;
    if (a.item->mesh != b.item->mesh) return a.item->mesh < b.item->mesh;
    return a.depth != b.depth ? a.depth < b.depth : a.order < b.order;
  });
  CollectInstances();
}

// Every mesh's instance in drawing order, so that a run of alike draws is a run of instances.
void GlBackend::CollectInstances() {
  instances_.Clear();
  for (WorldDraw& draw : draws_) {
    if (!draw.item) continue;
    const Material& material = *draw.item->material;
    const Matrix4x4& model = draw.item->localToWorld;
    const Vector4 surface{std::clamp(material.FloatOr("_Gloss", 0.0f), 0.0f, 1.0f),
                          std::max(material.FloatOr("_Rim", 0.0f), 0.0f),
                          draw.program == ShaderProgram::Liquid
                              ? FillLevel(*draw.item->mesh, material, model)
                              : 0.0f,
                          0.0f};
    draw.instance = instances_.Add(model, material.GetColor(), surface);
  }
  instances_.Upload();
}

// Where the run of draws from `first` that one instanced call can draw ends: the same mesh,
// and for the picture the same program, texture and blending too; for the shadow map only
// casters.
size_t GlBackend::RunEnd(size_t first, bool shadowPass) const {
  const WorldDraw& a = draws_[first];
  size_t end = first + 1;
  for (; end < draws_.size(); ++end) {
    const WorldDraw& b = draws_[end];
    if (!b.item || b.item->mesh != a.item->mesh) break;
    if (shadowPass ? !CastsShadow(b)
                   : b.program != a.program || b.texture != a.texture ||
                         b.transparent != a.transparent)
      break;
  }
  return end;
}

void GlBackend::DrawRun(size_t first, size_t end) {
  const GlMeshCache::Entry& mesh = meshes_.Get(*draws_[first].item->mesh);
  state_.BindVertexArray(mesh.vertexArray);
  instances_.Bind(draws_[first].instance);
  gl_.DrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(end - first));
}

void GlBackend::CollectWorldCanvases(const DrawList& frame) {
  const UiInput* input = frame.world ? frame.world->FindService<UiInput>() : nullptr;
  if (!input) return;
  // After the meshes in order of equal depth, in the UI's drawing order among themselves.
  auto order = static_cast<uint32_t>(frame.items.size());
  for (Canvas* canvas : input->Canvases()) {
    if (!canvas || canvas->RenderMode() != CanvasRenderMode::WorldSpace) continue;
    const float depth = (frame.view * Vector4(canvas->GetTransform().Position(), 1.0f)).z;
    draws_.push_back(WorldDraw{nullptr, canvas, ShaderProgram::Sprite, 0, depth, order++, 0, true});
  }
}

// The light's view is fitted to every mesh drawn; what casts is every mesh whose renderer
// does not opt out (glass too: a flask on the counter stands on its shadow).
void GlBackend::DrawShadows() {
  if (!shadowMap_) return;
  shadowProjection_.Begin(options_.toLight, viewProjection_);
  for (const WorldDraw& draw : draws_) {
    if (draw.item)
      shadowProjection_.Add(draw.item->mesh->GetBounds(), draw.item->localToWorld,
                            CastsShadow(draw));
  }
  if (!shadowProjection_.Finish(shadowMap_->Size())) return;
  if (!ShadowMapIsCurrent()) {
    // Depth writes on before the clear, which they mask too: the last frame may have ended
    // with them off, and its depths would stay.
    state_.SetDepthWrite(true);
    shadowMap_->Begin();
    DrawShadowCasters();
  }
  shadowMatrix_ = ClipToTexture() * shadowProjection_.ViewProjection();
  gl_.ActiveTexture(GL_TEXTURE0 + GlProgram::kShadowUnit);
  gl_.BindTexture(GL_TEXTURE_2D, shadowMap_->Texture());
  gl_.ActiveTexture(GL_TEXTURE0);
}

// A still scene keeps the map it has: the same meshes at the same places under the same view
// of the light draw the same depths.
bool GlBackend::ShadowMapIsCurrent() {
  casters_.clear();
  for (const WorldDraw& draw : draws_) {
    if (draw.item && CastsShadow(draw))
      casters_.push_back(ShadowCaster{draw.item->mesh->Handle(), draw.item->mesh->Revision(),
                                      draw.item->localToWorld});
  }
  const bool current = shadowMapDrawn_ && casters_ == drawnCasters_ &&
                       shadowProjection_.ViewProjection() == drawnLightView_;
  std::swap(casters_, drawnCasters_);
  drawnLightView_ = shadowProjection_.ViewProjection();
  shadowMapDrawn_ = true;
  return current;
}

void GlBackend::DrawShadowCasters() {
  state_.SetDepthTest(true);
  state_.SetBlend(false);
  // Both sides: the shop's quads and open shapes cast too.
  state_.SetCull(false);
  // Depths pushed back a little further where a surface slopes away from the light.
  gl_.Enable(GL_POLYGON_OFFSET_FILL);
  gl_.PolygonOffset(1.5f, 2.0f);
  const GlProgram& program = Program(ShaderProgram::Shadow);
  state_.UseProgram(program.Id());
  const Matrix4x4& light = shadowProjection_.ViewProjection();
  gl_.UniformMatrix4fv(program.Locations().viewProjection, 1, GL_FALSE, &light[0][0]);
  for (size_t i = 0; i < draws_.size();) {
    if (!draws_[i].item || !CastsShadow(draws_[i])) {
      ++i;
      continue;
    }
    const size_t end = RunEnd(i, true);
    DrawRun(i, end);
    ++shadowDraws_;
    i = end;
  }
  gl_.Disable(GL_POLYGON_OFFSET_FILL);
}

bool GlBackend::CastsShadow(const WorldDraw& draw) {
  return draw.item->renderer && draw.item->renderer->CastsShadows();
}

void GlBackend::DrawWorld() {
  state_.SetDepthTest(true);
  for (size_t i = 0; i < draws_.size();) {
    if (draws_[i].canvas) {
      DrawWorldCanvas(*draws_[i].canvas);
      ++i;
      continue;
    }
    const size_t end = RunEnd(i, false);
    DrawMeshes(i, end);
    i = end;
  }
}

void GlBackend::DrawWorldCanvas(Canvas& canvas) {
  // Seen from either side, and like glass: hidden behind what is opaque, hiding nothing.
  state_.SetBlend(true);
  state_.SetDepthWrite(false);
  state_.SetCull(false);
  ui_.DrawWorldCanvas(canvas, Program(ShaderProgram::Sprite), viewProjection_);
}

// A run of alike draws: one program, texture, mesh and blending.
void GlBackend::DrawMeshes(size_t first, size_t end) {
  const WorldDraw& draw = draws_[first];
  const bool transparent = draw.transparent;
  state_.SetBlend(transparent);
  state_.SetDepthWrite(!transparent);
  // A liquid shows its inside where its top is cut away.
  state_.SetCull(draw.program != ShaderProgram::Liquid);
  const GlProgram& program = Program(draw.program);
  state_.UseProgram(program.Id());
  // Set on a program's first mesh of the frame only: a frame pays for the programs it uses.
  if (!std::exchange(lighted_[static_cast<size_t>(draw.program)], true)) SetLighting(program);
  state_.BindTexture(draw.texture);
  DrawRun(first, end);
  state_.CountDraw();
}

void GlBackend::DrawParticles(const DrawList& frame) {
  const ParticleService* particles =
      frame.world ? frame.world->FindService<ParticleService>() : nullptr;
  if (!particles) return;
  state_.SetDepthTest(true);
  state_.SetDepthWrite(false);
  state_.SetCull(false);
  state_.SetBlend(true);
  sprites_.Begin(Program(ShaderProgram::Sprite), viewProjection_);
  for (const ParticleSystem* system : particles->Systems().Items()) {
    if (!system) continue;
    for (const Particle& particle : system->LiveParticles()) {
      const Vector3 right = cameraRight_ * (particle.size * 0.5f);
      const Vector3 up = cameraUp_ * (particle.size * 0.5f);
      SpriteQuad quad;
      quad.corners[0] = particle.position - right - up;
      quad.corners[1] = particle.position + right - up;
      quad.corners[2] = particle.position + right + up;
      quad.corners[3] = particle.position - right + up;
      quad.color = particle.color;
      sprites_.Add(disc_, quad);
    }
  }
  sprites_.End();
}

void GlBackend::DrawLines(const DrawList& frame) {
  if (!frame.debugLines || frame.debugLines->empty()) return;
  lineVertices_.clear();
  // Depth-tested lines first, then those drawn over everything.
  size_t tested = 0;
  for (bool depthTest : {true, false}) {
    for (const DebugLine& line : *frame.debugLines) {
      if (line.depthTest != depthTest) continue;
      const Color& c = line.color;
      lineVertices_.insert(lineVertices_.end(),
                           {line.start.x, line.start.y, line.start.z, c.r, c.g, c.b, c.a,
                            line.end.x, line.end.y, line.end.z, c.r, c.g, c.b, c.a});
    }
    if (depthTest) tested = lineVertices_.size() / kLineFloats;
  }
  const size_t bytes = lineVertices_.size() * sizeof(float);
  state_.BindVertexArray(lineArray_);
  UploadToArrayBuffer(gl_, lineBuffer_, lineBufferBytes_, lineVertices_.data(), bytes);
  const GlProgram& program = Program(ShaderProgram::Line);
  state_.UseProgram(program.Id());
  gl_.UniformMatrix4fv(program.Locations().viewProjection, 1, GL_FALSE, &viewProjection_[0][0]);
  state_.SetBlend(true);
  state_.SetDepthWrite(false);
  DrawLineRun(0, tested, true);
  DrawLineRun(tested, lineVertices_.size() / kLineFloats - tested, false);
}

void GlBackend::DrawLineRun(size_t first, size_t count, bool depthTest) {
  if (count == 0) return;
  state_.SetDepthTest(depthTest);
  gl_.DrawArrays(GL_LINES, static_cast<GLint>(first), static_cast<GLsizei>(count));
  state_.CountDraw();
}

// The smooth picture into the plain one: the samples averaged, or the edges filtered.
void GlBackend::Resolve() {
  if (!framebuffer_.Resolve()) return;
  state_.SetDepthTest(false);
  state_.SetBlend(false);
  state_.SetCull(false);
  state_.UseProgram(Program(ShaderProgram::EdgeFilter).Id());
  state_.BindTexture(framebuffer_.Unfiltered());
  state_.BindVertexArray(filterArray_);
  gl_.DrawArrays(GL_TRIANGLES, 0, 3);
}

void GlBackend::Compose(const ScreenFit& fit, int drawableWidth, int drawableHeight,
                        const Texture2D* backdrop) {
  composer_.Compose(framebuffer_, fit, drawableWidth, drawableHeight, backdrop);
}

void GlBackend::Present(const ScreenFit& fit, int drawableWidth, int drawableHeight,
                        const Texture2D* backdrop) {
  composer_.Show(framebuffer_, fit, drawableWidth, drawableHeight, backdrop);
}

void GlBackend::ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) {
  Read(framebuffer_, rgba, width, height);
}

void GlBackend::ReadComposedPixels(std::vector<uint8_t>& rgba, int& width, int& height) {
  Read(composer_.Composed(), rgba, width, height);
}

}  // namespace Engine
