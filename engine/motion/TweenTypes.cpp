/*
 * Registers the easing enum and the path type enum, then the TweenPath class itself.
 */
#include "engine/motion/TweenTypes.h"

#include "engine/content/ClassBuilder.h"
#include "engine/motion/Ease.h"
#include "engine/motion/TweenPath.h"

namespace Engine {

void RegisterMotionTweenTypes() {
  RegisterEnum<Ease>();
  RegisterEnum<TweenPath::PathType>();
  RegisterClass<TweenPath>();
}

}  // namespace Engine
