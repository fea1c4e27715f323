/*
 * Registers the two tween enumerations and the path class so that content can name them.
 */
#include "engine/tween/TweenTypes.h"

#include "engine/content/ClassBuilder.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenPath.h"

namespace Engine {

void RegisterTweenTypes() {
  RegisterEnum<Ease>();
  RegisterEnum<TweenPath::PathType>();
  RegisterClass<TweenPath>();
}

}  // namespace Engine
