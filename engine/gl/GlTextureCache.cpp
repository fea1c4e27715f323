/*
 * Keeps one GL texture per Texture2D handle and uploads pixels again when the revision differs
 * from the one last uploaded. Textures from Make are listed apart and have no revision. Binds go
 * through the shared GlState, so its record stays right.
 */
#include "engine/gl/GlTextureCache.h"

#include "engine/render/Texture2D.h"

namespace Engine {

GlTextureCache::~GlTextureCache() {
  for (auto& [handle, entry] : entries_)
    gl_.DeleteTextures(1, &entry.id);
  for (GLuint id : made_)
    gl_.DeleteTextures(1, &id);
}

GLuint GlTextureCache::Get(const Texture2D& texture) {
  Entry& entry = entries_[texture.Handle()];
  if (entry.revision != texture.Revision()) {
    // The GL name is made once and kept through later revisions; only its contents are replaced.
    if (!entry.id) entry.id = Create();
    Upload(entry.id, texture.Width(), texture.Height(), texture.Pixels().data());
    entry.revision = texture.Revision();
  }
  return entry.id;
}

GLuint GlTextureCache::Make(int width, int height, const uint8_t* rgba) {
  const GLuint id = Create();
  made_.push_back(id);
  Upload(id, width, height, rgba);
  return id;
}

GLuint GlTextureCache::Create() {
  GLuint id = 0;
  gl_.GenTextures(1, &id);
  state_.BindTexture(id);
  // GL's default minifying filter expects mipmaps, and only level 0 is ever uploaded.
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return id;
}

void GlTextureCache::Upload(GLuint id, int width, int height, const uint8_t* rgba) {
  state_.BindTexture(id);
  // Rows follow each other without padding.
  gl_.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
  gl_.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

}  // namespace Engine
