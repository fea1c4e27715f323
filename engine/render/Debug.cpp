/*
 * Forwards a debug line to the current world's DebugLines service, which stamps it and keeps it
 * until it expires.
 */
#include "engine/render/Debug.h"

#include "engine/core/World.h"
#include "engine/render/DebugLines.h"

namespace Engine {

void Debug::DrawLine(const Vector3& start, const Vector3& end, const Color& color, float duration,
                     bool depthTest) {
  World::Current().Service<DebugLines>().Draw(start, end, color, duration, depthTest);
}

}  // namespace Engine
