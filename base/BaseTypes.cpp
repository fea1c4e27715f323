#include "base/BaseTypes.h"

#include "base/components/CameraSystemTypes.h"
#include "base/components/DebugAndFollowTypes.h"
#include "base/components/GameMode.h"
#include "base/components/GameModeController.h"
#include "base/components/RagdollAndKeyTypes.h"
#include "base/core/TavikGlobal.h"
#include "base/math/BaseMathTypes.h"
#include "base/ui/UiManagerTypes.h"
#include "base/values/BoolValue.h"
#include "base/values/BoolValueListener.h"
#include "base/values/ColorValue.h"
#include "base/values/ColorValueListener.h"
#include "base/values/FloatValue.h"
#include "base/values/FloatValueListener.h"
#include "base/values/IntValue.h"
#include "base/values/IntValueListener.h"
#include "base/values/PositionAndRotation.h"
#include "base/values/PositionAndRotationValue.h"
#include "base/values/PositionAndRotationValueListener.h"
#include "base/values/QuaternionValue.h"
#include "base/values/QuaternionValueListener.h"
#include "base/values/StringValue.h"
#include "base/values/StringValueListener.h"
#include "base/values/Vector3Value.h"
#include "base/values/Vector3ValueListener.h"
#include "engine/content/ClassBuilder.h"
#include "engine/content/EngineTypes.h"

namespace Tavik::Base {

using Engine::RegisterClass;

void RegisterBaseTypes() {
  Engine::RegisterEngineTypes();

  RegisterClass<TavikGlobal>("TavikGlobal");
  RegisterClass<GameMode>("GameMode");
  RegisterClass<GameModeController>("GameModeController");

  // Value types before the assets and events that carry them.
  RegisterClass<PositionAndRotation>("PositionAndRotation");
  RegisterClass<BoolValue>("BoolValue");
  RegisterClass<ColorValue>("ColorValue");
  RegisterClass<FloatValue>("FloatValue");
  RegisterClass<IntValue>("IntValue");
  RegisterClass<PositionAndRotationValue>("PositionAndRotationValue");
  RegisterClass<QuaternionValue>("QuaternionValue");
  RegisterClass<StringValue>("StringValue");
  RegisterClass<Vector3Value>("Vector3Value");
  RegisterClass<BoolValueListener>("BoolValueListener");
  RegisterClass<ColorValueListener>("ColorValueListener");
  RegisterClass<FloatValueListener>("FloatValueListener");
  RegisterClass<IntValueListener>("IntValueListener");
  RegisterClass<PositionAndRotationValueListener>("PositionAndRotationValueListener");
  RegisterClass<QuaternionValueListener>("QuaternionValueListener");
  RegisterClass<StringValueListener>("StringValueListener");
  RegisterClass<Vector3ValueListener>("Vector3ValueListener");
  RegisterDebugAndFollowTypes();
  RegisterBaseMathTypes();
  RegisterRagdollAndKeyTypes();
  RegisterCameraSystemTypes();
  RegisterUiManagerTypes();
}

}  // namespace Tavik::Base
