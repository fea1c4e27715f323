/*
 * Makes the base library's classes known to the engine's class registration, so that content can
 * refer to them. One function does it in a single pass: engine types, then classes registered here
 * one by one, then families handed to their own registration functions. It keeps no state of its
 * own, and the order runs from what is depended on to what depends on it.
 */
#include "base/BaseTypes.h"

#include "base/components/CameraSystemTypes.h"
#include "base/components/DebugAndFollowTypes.h"
#include "base/components/GameMode.h"
#include "base/components/GameModeController.h"
#include "base/components/RagdollAndKeyTypes.h"
#include "base/core/TavikGlobal.h"
#include "base/math/BaseMathTypes.h"
#include "base/physics/ContactSound.h"
#include "base/physics/ContactSquash.h"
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
#include "engine/EngineTypes.h"
#include "engine/content/ClassBuilder.h"

namespace Tavik::Base {

using Engine::RegisterClass;

void RegisterBaseTypes() {
  // Comes first because classes below build on engine ones: GameMode and GameModeController, for
  // instance, derive from Engine::Behaviour.
  Engine::RegisterEngineTypes();

  RegisterClass<TavikGlobal>();
  RegisterClass<GameMode>();
  RegisterClass<GameModeController>();
  RegisterClass<ContactSound>();
  RegisterClass<ContactSquash>();

  // The plain pair of position and rotation goes ahead of PositionAndRotationValue, which hands it
  // out.
  RegisterClass<PositionAndRotation>();
  RegisterClass<BoolValue>();
  RegisterClass<ColorValue>();
  RegisterClass<FloatValue>();
  RegisterClass<IntValue>();
  RegisterClass<PositionAndRotationValue>();
  RegisterClass<QuaternionValue>();
  RegisterClass<StringValue>();
  RegisterClass<Vector3Value>();
  // Each of the eight value classes above has its listener here; keep the two lists matched when
  // adding a kind.
  RegisterClass<BoolValueListener>();
  RegisterClass<ColorValueListener>();
  RegisterClass<FloatValueListener>();
  RegisterClass<IntValueListener>();
  RegisterClass<PositionAndRotationValueListener>();
  RegisterClass<QuaternionValueListener>();
  RegisterClass<StringValueListener>();
  RegisterClass<Vector3ValueListener>();
  // Follows the values because PositionAndRotationUpdaterBase holds a reference to a
  // PositionAndRotationValue.
  RegisterDebugAndFollowTypes();
  RegisterBaseMathTypes();
  RegisterRagdollAndKeyTypes();
  // This file includes none of the camera or shake classes themselves, so a new one is registered
  // inside this call.
  RegisterCameraSystemTypes();
  RegisterUiManagerTypes();
}

}  // namespace Tavik::Base
