/*
 * Registers the enum behind TouchSelector's dragPlane field, then the three behaviour classes of
 * this folder, with the content layer's class builder.
 */
#include "engine/input/InputTypes.h"

#include "engine/content/ClassBuilder.h"
#include "engine/input/DragPlane.h"
#include "engine/input/TouchSelectable.h"
#include "engine/input/TouchSelector.h"
#include "engine/input/TriggerSensor.h"

namespace Engine {

void RegisterInputTypes() {
  RegisterEnum<DragPlane>();
  RegisterClass<TouchSelectable>();
  RegisterClass<TouchSelector>();
  RegisterClass<TriggerSensor>();
}

}  // namespace Engine
