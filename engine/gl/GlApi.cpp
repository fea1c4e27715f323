/*
 * Fills each pointer in the list's order, looking up "gl" plus its name, and throws at the first
 * null.
 */
#include "engine/gl/GlApi.h"

#include <stdexcept>

namespace Engine {

void GlApi::Load(Lookup lookup) {
#define POTION_GL_LOAD(type, name)                   \
  name = reinterpret_cast<type>(lookup("gl" #name)); \
  if (!name) throw std::runtime_error("OpenGL: the context has no gl" #name);
  POTION_GL_FUNCTIONS(POTION_GL_LOAD)
#undef POTION_GL_LOAD
}

}  // namespace Engine
