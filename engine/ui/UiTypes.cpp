#include "engine/ui/UiTypes.h"

#include "engine/content/ClassBuilder.h"
#include "engine/render/RenderModelTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRenderMode.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectCollider.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextField.h"
#include "engine/ui/TypewriterEffect.h"

namespace Engine {

void RegisterUiTypes() {
  RegisterRenderModelTypes();  // the canvas names its camera
  RegisterEnum<CanvasRenderMode>("CanvasRenderMode", {{"ScreenSpaceCamera", 0}, {"WorldSpace", 1}});
  RegisterEnum<ImageType>("ImageType", {{"Simple", 0}, {"Filled", 1}});
  RegisterEnum<FillMethod>(
      "FillMethod",
      {{"Horizontal", 0}, {"Vertical", 1}, {"Radial90", 2}, {"Radial180", 3}, {"Radial360", 4}});
  RegisterEnum<TextAlignment>("TextAlignment", {{"TopLeft", 0},
                                                {"Top", 1},
                                                {"TopRight", 2},
                                                {"Left", 3},
                                                {"Center", 4},
                                                {"Right", 5},
                                                {"BottomLeft", 6},
                                                {"Bottom", 7},
                                                {"BottomRight", 8}});
  RegisterClass<RectTransform>("RectTransform");
  RegisterClass<Canvas>("Canvas");
  RegisterClass<Graphic>("Graphic");
  RegisterClass<Image>("Image");
  RegisterClass<TextField>("TextField");
  RegisterClass<Button>("Button");
  RegisterClass<TypewriterEffect>("TypewriterEffect");
  RegisterClass<RectCollider>("RectCollider");
}

}  // namespace Engine
