#include "engine/input/InputTypes.h"

#include "engine/content/ClassBuilder.h"
#include "engine/input/DragPlane.h"
#include "engine/input/TouchSelectable.h"
#include "engine/input/TouchSelector.h"
#include "engine/input/TriggerSensor.h"
#include "engine/physics/PhysicsTypes.h"

namespace Engine {

void RegisterInputTypes() {
  RegisterPhysicsTypes();  // Behaviour, the colliders and QueryTriggerInteraction
  RegisterEnum<DragPlane>("DragPlane", {{"FacingCamera", 0}, {"Horizontal", 1}});
  RegisterClass<TouchSelectable>("TouchSelectable");
  RegisterClass<TouchSelector>("TouchSelector");
  RegisterClass<TriggerSensor>("TriggerSensor");
}

}  // namespace Engine
