// Every text of the shipped screens, in every shipped language, laid out as a 360-point-wide
// phone draws it.
#include <gtest/gtest.h>

#include <cstdlib>

#include "base/ui/UiElementsCollection.h"
#include "engine/content/ContentLoader.h"
#include "engine/content/Instantiate.h"
#include "engine/core/Screen.h"
#include "engine/culture/Strings.h"
#include "engine/gl/FontAtlas.h"
#include "engine/gl/GlBackendOptions.h"
#include "engine/gl/TextLayout.h"
#include "engine/gl/Utf8.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextField.h"
#include "game/GameTypes.h"
#include "game/customers/OrderDataText.h"
#include "game/ui/OrderOverlayText.h"
#include "tests/support/TestWorld.h"

namespace Engine {
namespace {

// The root that the content folder is looked up under. Without the variable it is the working
// directory, so the tests then have to be started from the directory that holds content.
std::string SourceDir() {
  const char* dir = std::getenv("POTION_SOURCE_DIR");
  return dir ? dir : ".";
}

// Both tests run once for each code listed here.
const char* const kLanguages[] = {"en", "de", "es", "fr", "ru"};

// A text of a screen: what it says (a key), where, and at what size in pixels.
struct PlacedText {
  // Screen and element name, as "screen/element", used only in failure messages.
  std::string where;
  std::string key;
  Rect pixels;
  float pixelSize = 0;
};

class ShippedTextsTest : public Testing::TestWorld, public ::testing::WithParamInterface<const char*> {
 protected:
  // The game's types are registered first, so that they are known by the time the content is
  // loaded.
  ShippedTextsTest() {
    RegisterGameTypes();
    const ContentProblems problems =
        ContentLoader::LoadFolder(World::Current(), SourceDir() + "/content");
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(problems.empty()) << problems.front().ToString();
  }
  // Runs after a failed assertion too, so the language a test chose does not carry over into the
  // next one.
  void TearDown() override {
    Strings::UseLanguage(Strings::kEnglish);
  }

  // Every text of every screen on a 360-point phone (3 pixels a point) of each portrait shape.
  std::vector<PlacedText> ScreenTexts() {
    std::vector<std::string> asks;
    for (const auto* order : World::Current().FindAllLoaded<OrderDataText>()) asks.push_back(order->ask);
    std::vector<PlacedText> placed;
    SceneObject& root = Create("Canvas");
    auto& canvas = root.AddComponent<Canvas>();
    canvas.SetReferenceResolution({1080.0f, 1920.0f});
    for (const int height : {2520, 1920, 1440}) {
      Screen::SetSize(1080, height);
      // Keeps 102 pixels free at one end of the height and 132 at the other: for 2520 the area is
      // 2286 high and ends at 2388.
      Screen::SetSafeArea(Rect{0, 102, 1080, static_cast<float>(height) - 234});
      for (const auto* screens : World::Current().FindAllLoaded<Tavik::Base::UiElementsCollection>()) {
        for (const Ref<Tavik::Base::BasePanel>& screen : screens->Panels()) {
          auto& instance = Instantiate(screen.Value(), &root.GetTransform(), Vector3{0, 0, 0},
                                       IdentityRotation());
          // The size is set before this, and the scale is read again for each screen, since it may
          // differ between heights. Place copies what it needs, so the instance can be destroyed
          // right after.
          Place(instance.GetSceneObject(), canvas.ScaleFactor(), asks, placed);
          Object::DestroyNow(instance.GetSceneObject());
        }
      }
    }
    return placed;
  }

  static void Place(SceneObject& screen, float scale, const std::vector<std::string>& asks,
                    std::vector<PlacedText>& placed) {
    // The customer's line is empty in content; each order's is typed into it.
    const TextField* askField = nullptr;
    // Stays null on a screen without an overlay, and then each text there is checked with its own
    // key.
    for (const auto* overlay : screen.GetComponentsInChildren<OrderOverlayText>(true))
      askField = overlay->AskText();
    for (const TextField* text : screen.GetComponentsInChildren<TextField>(true)) {
      const auto* element = text->GetComponent<RectTransform>();
      const Rect r = element->CanvasRect();
      // Canvas units become pixels: at a scale of 0.5, a rect 200 wide with font size 40 is
      // recorded as 100 wide with size 20.
      const Rect pixels{r.x * scale, r.y * scale, r.width * scale, r.height * scale};
      const std::string where = screen.Name() + "/" + text->GetSceneObject().Name();
      // The customer's field yields one entry per order, all with the same rect; any other field
      // yields a single entry.
      for (const std::string& key : text == askField ? asks : std::vector{text->Text()})
        placed.push_back({where, key, pixels, text->FontSize() * scale});
    }
  }
};

TEST_P(ShippedTextsTest, EveryTextIsTranslated) {
  // Comparing with an empty list makes a failure print the missing entries.
  EXPECT_EQ(Strings::MissingIn(GetParam()), std::vector<std::string>{});
}

TEST_P(ShippedTextsTest, EveryScreenTextFitsItsRectWithWholeWordsAndEveryGlyphInTheFont) {
  ASSERT_TRUE(Strings::UseLanguage(GetParam()));
  FontAtlas font(GlBackendOptions{}.fontFile);
  ASSERT_TRUE(font.Ready()) << font.Problem();
  TextLayout layout;
  // In pixels: in a rect 300 wide, a text of 300.4 passes and one of 300.6 fails.
  constexpr float kTolerance = 0.5f;
  for (const PlacedText& text : ScreenTexts()) {
    const std::string shown(Strings::Text(text.key));
    for (size_t at = 0; at < shown.size();) {
      // Next moves the position on itself, which is why the loop has no increment. A line break
      // needs no glyph.
      const uint32_t code = Utf8::Next(shown, at);
      EXPECT_TRUE(code == '\n' || font.Has(code)) << text.where << ": no glyph for U+" << std::hex << code;
    }
    TextLayout::Style style;
    style.pixelSize = text.pixelSize;
    style.snap = true;
    // The layout is reused, so Width and Height are read only after Prepare has succeeded for this
    // text.
    if (!layout.Prepare(font, shown, text.pixels, style)) continue;
    EXPECT_LE(layout.Width(), text.pixels.width + kTolerance) << text.where << ": \"" << shown << "\"";
    EXPECT_LE(layout.Height(font), text.pixels.height + kTolerance) << text.where << ": \"" << shown << "\"";
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, ShippedTextsTest, ::testing::ValuesIn(kLanguages));

}  // namespace
}  // namespace Engine
