#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/ObjectHandle.h"
#include "engine/gl/GlApi.h"
#include "engine/gl/GlState.h"

namespace Engine {

class Texture2D;

// The GPU copies of textures (RGBA8, linear filtering, clamped), made on first use and
// remade when the texture's pixels change; keyed by handle like GlMeshCache. Also makes and
// owns the backend's own textures. Uploads bind the texture.
class GlTextureCache {
 public:
  GlTextureCache(const GlApi& gl, GlState& state) : gl_(gl), state_(state) {}
  ~GlTextureCache();
  GlTextureCache(const GlTextureCache&) = delete;
  GlTextureCache& operator=(const GlTextureCache&) = delete;

  // The texture's GL name, up to date.
  GLuint Get(const Texture2D& texture);
  // A texture made from RGBA8 pixels, row 0 at v = 0.
  GLuint Make(int width, int height, const uint8_t* rgba);
  // Gives a texture Make made new pixels of the same size.
  void Replace(GLuint id, int width, int height, const uint8_t* rgba) {
    Upload(id, width, height, rgba);
  }

 private:
  struct Entry {
    GLuint id = 0;
    int32_t revision = -1;
  };
  GLuint Create();
  void Upload(GLuint id, int width, int height, const uint8_t* rgba);

  const GlApi& gl_;
  GlState& state_;
  std::unordered_map<ObjectHandle, Entry, ObjectHandleHash> entries_;
  std::vector<GLuint> made_;
};

}  // namespace Engine
