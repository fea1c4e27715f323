#include "engine/motion/TweenTypes.h"

#include "engine/content/ClassBuilder.h"
#include "engine/motion/Ease.h"
#include "engine/motion/TweenPath.h"

namespace Engine {

void RegisterMotionTweenTypes() {
  RegisterEnum<Ease>("Ease", {{"Linear", static_cast<int64_t>(Ease::Linear)},
                              {"InQuad", static_cast<int64_t>(Ease::InQuad)},
                              {"OutQuad", static_cast<int64_t>(Ease::OutQuad)},
                              {"InOutQuad", static_cast<int64_t>(Ease::InOutQuad)},
                              {"InCubic", static_cast<int64_t>(Ease::InCubic)},
                              {"OutCubic", static_cast<int64_t>(Ease::OutCubic)},
                              {"InOutCubic", static_cast<int64_t>(Ease::InOutCubic)},
                              {"InSine", static_cast<int64_t>(Ease::InSine)},
                              {"OutSine", static_cast<int64_t>(Ease::OutSine)},
                              {"InOutSine", static_cast<int64_t>(Ease::InOutSine)},
                              {"InBack", static_cast<int64_t>(Ease::InBack)},
                              {"OutBack", static_cast<int64_t>(Ease::OutBack)},
                              {"InOutBack", static_cast<int64_t>(Ease::InOutBack)},
                              {"InElastic", static_cast<int64_t>(Ease::InElastic)},
                              {"OutElastic", static_cast<int64_t>(Ease::OutElastic)},
                              {"InOutElastic", static_cast<int64_t>(Ease::InOutElastic)}});
  RegisterEnum<TweenPath::PathType>(
      "PathType", {{"Linear", static_cast<int64_t>(TweenPath::PathType::Linear)},
                   {"CatmullRom", static_cast<int64_t>(TweenPath::PathType::CatmullRom)}});
  RegisterClass<TweenPath>("TweenPath");
}

}  // namespace Engine
