#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/gl/GlApi.h"
#include "engine/gl/GlState.h"
#include "engine/gl/SpriteQuad.h"

namespace Engine {

class GlProgram;

// Collects quads in the order given and draws them with as few calls as the order allows:
// one per run of quads with the same texture. Its buffers grow to the largest frame and are
// reused, so a steady frame allocates nothing.
class SpriteBatch {
 public:
  SpriteBatch(const GlApi& gl, GlState& state);
  ~SpriteBatch();
  SpriteBatch(const SpriteBatch&) = delete;
  SpriteBatch& operator=(const SpriteBatch&) = delete;

  // Starts a run drawn with the sprite program through this view-projection.
  void Begin(const GlProgram& program, const Matrix4x4& viewProjection);
  void Add(GLuint texture, const SpriteQuad& quad);
  // Draws what is left.
  void End() { Flush(); }

 private:
  struct Vertex {
    float x, y, z, u, v;
    uint8_t r, g, b, a;
    float localX, localY;
    float radial[4];
  };
  void Flush();
  void EnsureIndices(size_t quads);

  const GlApi& gl_;
  GlState& state_;
  GLuint vertexArray_ = 0;
  GLuint vertexBuffer_ = 0;
  GLuint indexBuffer_ = 0;
  size_t bufferBytes_ = 0;
  size_t indexedQuads_ = 0;
  GLuint texture_ = 0;
  std::vector<Vertex> vertices_;
  std::vector<uint32_t> indices_;
};

}  // namespace Engine
