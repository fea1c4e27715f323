/*
 * Registers the interface's types with the content system, one explicit call per type: first the
 * four enumerations, then the classes.
 */
#include "engine/ui/UiTypes.h"

#include "engine/content/ClassBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRenderMode.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectCollider.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeAreaFitter.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "engine/ui/TypewriterEffect.h"

namespace Engine {

void RegisterUiTypes() {
  RegisterEnum<CanvasRenderMode>();
  RegisterEnum<ImageType>();
  RegisterEnum<FillMethod>();
  RegisterEnum<TextAlignment>();
  RegisterClass<RectTransform>();
  RegisterClass<Canvas>();
  // Registered in its own right, ahead of TextField, which derives from it and whose Reflect lists
  // only fields declared in TextField.
  RegisterClass<Graphic>();
  RegisterClass<Image>();
  RegisterClass<TextField>();
  RegisterClass<Button>();
  RegisterClass<Slider>();
  RegisterClass<TypewriterEffect>();
  RegisterClass<RectCollider>();
  RegisterClass<SafeAreaFitter>();
}

}  // namespace Engine
