/*
 * Walks the elements of a canvas and turns each image and text into textured quads for the sprite
 * batch. Screen canvases share one batch in pixel coordinates, while a world canvas gets a batch
 * of its own whose matrix carries canvas units into the world. Both go through DrawElements, which
 * passes each enabled part to DrawImage or DrawText. `pages_` mirrors the font atlas's pages by
 * index, and SyncPages has to bring it up to date before quads refer to a new page.
 */
#include "engine/gl/GlUiPass.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/gl/FontAtlas.h"
#include "engine/gl/GlTextureCache.h"
#include "engine/gl/SpriteBatch.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasTree.h"
#include "engine/ui/ElementGraphics.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextField.h"
#include "engine/ui/UiInput.h"

namespace Engine {

namespace {

constexpr float kPi = 3.14159265358979f;

Color Times(const Color& a, const Color& b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

Rect Scaled(const Rect& rect, float scale) {
  return Rect{rect.x * scale, rect.y * scale, rect.width * scale, rect.height * scale};
}

// The part of the quad an axis fill keeps: `amount` of its width (or height) from the origin
// side, with its texture coordinates cut alike.
void CutLinear(SpriteQuad& quad, Rect& rect, const Image& image) {
  // Example: a rect at x 0, 100 wide, with u from 0 to 1 and an amount of 0.25 filled from the
  // right becomes x 75, width 25, u from 0.75 to 1.
  const float amount = image.FillAmount();
  const bool fromFar = image.FillOrigin() == 1;  // right, or top
  const int axis = image.GetFillMethod() == FillMethod::Horizontal ? 0 : 1;
  float& start = axis == 0 ? rect.x : rect.y;
  float& size = axis == 0 ? rect.width : rect.height;
  const float uvSpan = quad.uvMax[axis] - quad.uvMin[axis];
  if (fromFar) {
    start += size * (1.0f - amount);
    quad.uvMin[axis] += uvSpan * (1.0f - amount);
  } else {
    quad.uvMax[axis] = quad.uvMin[axis] + uvSpan * amount;
  }
  // Comes last because the shift of `start` above needs the uncut size.
  size *= amount;
}

// Radial fills sweep around a corner (90), an edge's middle (180) or the centre (360); origin
// k counts the corners from the bottom left, or the edges from the bottom, going clockwise.
Vector4 RadialFill(const Image& image) {
  // In the quad's own 0..1 space with y up, so the second corner is the top left. Radial90 and
  // Radial180 index these tables with the origin, which must lie in 0..3.
  static constexpr Vector2 kCorners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  static constexpr Vector2 kEdges[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
  const int k = image.FillOrigin();
  const FillMethod method = image.GetFillMethod();
  const float range = method == FillMethod::Radial90    ? kPi * 0.5f
                      : method == FillMethod::Radial180 ? kPi
                                                        : kPi * 2.0f;
  // The middle of the swept range, pointing into the image.
  const float middle = (method == FillMethod::Radial90 ? kPi * 0.25f : kPi * 0.5f) -
                       static_cast<float>(k) * kPi * 0.5f;
  const Vector2 pivot = method == FillMethod::Radial90    ? kCorners[k]
                        : method == FillMethod::Radial180 ? kEdges[k]
                                                          : Vector2{0.5f, 0.5f};
  const bool clockwise = image.FillClockwise();
  // The sweep starts at one end of the range and runs across its middle. Radial90 at origin 0,
  // clockwise, half filled: the middle is 45 degrees, the start 90 and the sweep -45, which keeps
  // the wedge between straight up and the diagonal.
  const float start = clockwise ? middle + range * 0.5f : middle - range * 0.5f;
  const float sweep = range * image.FillAmount() * (clockwise ? -1.0f : 1.0f);
  return {pivot.x, pivot.y, start, sweep};
}

// Counterclockwise from the bottom left, with y up.
void SetCorners(SpriteQuad& quad, const Rect& rect) {
  const float x1 = rect.x + rect.width, y1 = rect.y + rect.height;
  quad.corners[0] = {rect.x, rect.y, 0.0f};
  quad.corners[1] = {x1, rect.y, 0.0f};
  quad.corners[2] = {x1, y1, 0.0f};
  quad.corners[3] = {rect.x, y1, 0.0f};
}

}  // namespace

GlUiPass::GlUiPass(GlTextureCache& textures, FontAtlas& font, SpriteBatch& batch)
    : textures_(textures), font_(font), batch_(batch) {
  // DrawImage uses `pages_[0]` for images without a sprite, so the first page must have its
  // texture before anything is drawn.
  SyncPages();
}

void GlUiPass::SyncPages() {
  const std::vector<FontAtlas::Page>& pages = font_.Pages();
  for (size_t i = 0; i < pages.size(); ++i) {
    constexpr int kSize = FontAtlas::kPageSize;
    // Indices rise one at a time, so a page without a texture is always the next one to append,
    // and `pages_[i]` stays the texture of page i.
    if (i == pages_.size())
      pages_.push_back(textures_.Make(kSize, kSize, pages[i].pixels.data()));
    else if (pages[i].changed)
      textures_.Replace(pages_[i], kSize, kSize, pages[i].pixels.data());
  }
  // Follows the loop, which still needs the pages' `changed` marks.
  font_.MarkDrawn();
}

void GlUiPass::DrawScreenCanvases(World& world, const GlProgram& program, int width, int height) {
  const UiInput* input = world.FindService<UiInput>();
  if (!input || input->Canvases().empty()) return;
  // One unit is one pixel, with the origin at the bottom left.
  batch_.Begin(program, glm::ortho(0.0f, static_cast<float>(width), 0.0f,
                                   static_cast<float>(height), -1.0f, 1.0f));
  const Button* pressed = input->PressedButton();
  for (Canvas* canvas : input->Canvases()) {
    if (canvas && canvas->RenderMode() != CanvasRenderMode::WorldSpace)
      DrawElements(*canvas, canvas->ScaleFactor(), pressed, true);
  }
  batch_.End();
}

void GlUiPass::DrawWorldCanvas(Canvas& canvas, const GlProgram& program,
                               const Matrix4x4& viewProjection) {
  // Written as a negation so that NaN is turned away as well.
  if (!(canvas.UnitsPerPixel() > 0.0f)) return;
  const UiInput* input = canvas.GetSceneObject().GetWorld().FindService<UiInput>();
  batch_.Begin(program, viewProjection * canvas.CanvasToWorldMatrix());
  // The scale is 1 because the batch's matrix already takes canvas units into the world.
  DrawElements(canvas, 1.0f, input ? input->PressedButton() : nullptr, false);
  batch_.End();
}

void GlUiPass::DrawElements(Canvas& canvas, float scale, const Button* pressed,
                            bool onScreen) {
  CanvasTree::Visit(canvas, [&](SceneObject& object, const Rect& rect, RectTransform* element) {
    if (!element) return true;
    ElementGraphics& graphics = element->Graphics();
    if (graphics.Refresh(object)) ++elementReads_;
    const Button* button = graphics.GetButton();
    // One tint serves all of the element's parts; white leaves their colours as they are.
    const Color tint = button ? button->Tint(button == pressed) : Color::White();
    for (const ElementGraphics::Part& part : graphics.Parts()) {
      if (part.image) {
        if (part.image->IsActiveAndEnabled()) DrawImage(*part.image, Scaled(rect, scale), tint);
      } else if (part.text->IsActiveAndEnabled()) {
        DrawText(*part.text, Scaled(rect, scale), scale, tint, onScreen);
      }
    }
    return true;
  });
}

void GlUiPass::DrawImage(const Image& image, const Rect& shape, const Color& tint) {
  const bool filled = image.Type() == ImageType::Filled;
  // Needed for radial fills above all: a sweep of 0 tells the sprite shader to keep everything, so
  // an empty fill would appear full.
  if (filled && !(image.FillAmount() > 0.0f)) return;
  SpriteQuad quad;
  quad.color = Times(image.GetColor(), tint);
  // Without a sprite texture the quad samples a single point of the font atlas, its white one, and
  // so shows the plain colour.
  GLuint texture = pages_[0];
  quad.uvMin = quad.uvMax = {font_.WhiteU(), font_.WhiteV()};
  const Sprite* sprite = image.Sprite();
  if (const Texture2D* source = sprite ? sprite->Texture() : nullptr) {
    texture = textures_.Get(*source);
    const Rect& r = sprite->GetRect();
    const Vector2 size{static_cast<float>(source->Width()), static_cast<float>(source->Height())};
    // From texels to 0..1: a sprite at x 64, 32 wide, in a texture 256 wide runs from u 0.25 to
    // 0.375.
    quad.uvMin = Vector2{r.x, r.y} / size;
    quad.uvMax = Vector2{r.x + r.width, r.y + r.height} / size;
  }
  Rect shown = shape;
  if (filled && image.FillAmount() < 1.0f) {
    const FillMethod method = image.GetFillMethod();
    if (method == FillMethod::Horizontal || method == FillMethod::Vertical) {
      CutLinear(quad, shown, image);
    } else {
      // The quad keeps its full size here; the fragment shader discards what lies outside the
      // sweep.
      quad.radial = RadialFill(image);
    }
  }
  SetCorners(quad, shown);
  batch_.Add(texture, quad);
}

void GlUiPass::DrawText(const TextField& text, const Rect& shape, float scale, const Color& tint,
                        bool onScreen) {
  TextLayout::Style style;
  // Layout works in the batch's units, so the font size is scaled just as the rectangle was.
  style.pixelSize = text.FontSize() * scale;
  style.alignment = text.Alignment();
  style.color = Times(text.GetColor(), tint);
  style.visible = text.VisibleCharacters();
  // Only on screen does a batch unit match a pixel.
  style.snap = onScreen;
  if (!layout_.Prepare(font_, text.Shown(), shape, style)) return;
  // Has to stand between the two: Prepare can add glyphs to the atlas, and Emit takes the page
  // textures from `pages_`.
  SyncPages();
  layout_.Emit(font_, pages_, batch_);
}

}  // namespace Engine
