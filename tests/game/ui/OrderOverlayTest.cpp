#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "engine/content/ClassBuilder.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextField.h"
#include "engine/ui/TypewriterEffect.h"
#include "game/brewing/Ingredient.h"
#include "game/brewing/MagicType.h"
#include "game/brewing/PotionData.h"
#include "game/customers/OrderData.h"
#include "game/ui/OrderOverlay.h"
#include "tests/game/ui/ScreensWorld.h"
#include "tests/support/CaseName.h"

namespace {

// An order of a kind the overlay has no instance for.
class ForeignOrder final : public OrderData {
 public:
  using Super = OrderData;
};

// Pasted into JSON as it stands, so it must not contain quotes or backslashes. The typing checks
// depend on its wording and its length of 22 letters.
constexpr const char* kAsk = "Something hot, please!";

// Orders given to StartNewOrder one after the other ("" for none), and which instance shows
// the last: "Symbols", "Text" or "" (nothing).
struct OrderCase {
  const char* name;
  std::vector<std::string> orders;
  std::string shown;
};
// GoogleTest finds this by argument type and prints the case's name in its messages instead of the
// raw bytes of the struct.
void PrintTo(const OrderCase& c, std::ostream* os) {
  *os << c.name;
}

// The order overlay with its two instances: the text one types at 20 letters a second into
// its line, between a down and an up arrow. Orders: "Fire" (text), "Runes" (symbols) and
// "Odd" (neither).
class OrderOverlayTest : public Testing::ScreensWorld,
                         public ::testing::WithParamInterface<OrderCase> {
 protected:
  OrderOverlayTest() {
    Engine::RegisterClass<ForeignOrder>();
    AssetFromJson(std::string(R"({"type": "OrderDataText", "name": "Fire", "ask": ")") + kAsk +
                  R"("})");
    AssetFromJson(R"({"type": "OrderDataSymbols", "name": "Runes"})");
    AssetFromJson(R"({"type": "ForeignOrder", "name": "Odd"})");
    AssetFromJson(R"({"type": "Texture2D", "name": "FrogPicture", "width": 2, "height": 2})");
    AssetFromJson(R"({"type": "Sprite", "name": "FrogIcon", "texture": {"asset": "FrogPicture"}})");
    AssetFromJson(R"({"type": "MagicType", "name": "Frog", "icon": {"asset": "FrogIcon"}})");
    AssetFromJson(R"({"type": "MagicType", "name": "Heat"})");
    AssetFromJson(R"({"type": "Texture2D", "name": "FlamePicture", "width": 2, "height": 2})");
    AssetFromJson(R"({"type": "Sprite", "name": "FlameIcon", "texture": {"asset": "FlamePicture"}})");
    AssetFromJson(R"({"type": "OrderDataSymbols", "name": "HeatRunes", "wants": {"asset": "Heat"}})");
    AssetFromJson(R"({"type": "OrderDataSymbols", "name": "FrogRunes", "wants": {"asset": "Frog"},
                      "coins": 10})");
    const std::string at = "Ui/OrderOverlay/Text/";
    Ui(ScreenJson("OrderOverlay",
                  R"("symbols": {"object": "Ui/OrderOverlay/Symbols"},
                     "text": {"object": "Ui/OrderOverlay/Text"})",
                  R"({"name": "Symbols", "components": [{"type": "RectTransform"},
                      {"type": "OrderOverlaySymbols",
                       "wanted": {"object": "Ui/OrderOverlay/Symbols/Flame"},
                       "avoided": {"object": "Ui/OrderOverlay/Symbols/Avoided"}}],
                    "children": [{"name": "Flame", "components": [{"type": "Image",
                      "sprite": {"asset": "FlameIcon"}}]},
                      {"name": "Avoided", "components": [{"type": "Image"}]}]},
                   {"name": "Text", "components": [{"type": "RectTransform"},
                      {"type": "OrderOverlayText", "askText": {"object": ")" +
                      at + R"(Ask"},
                       "typewriter": {"object": ")" +
                      at + R"(Ask"}, "arrowDown": {"object": ")" + at +
                      R"(Down"}, "arrowUp": {"object": ")" + at + R"(Up"}}],
                    "children": [
                      {"name": "Ask", "components": [{"type": "TextField"},
                        {"type": "TypewriterEffect", "charactersPerSecond": 20}]},
                      {"name": "Down", "components": [{"type": "Image"}]},
                      {"name": "Up", "components": [{"type": "Image"}]}]})"));
    overlay = &Screen<OrderOverlay>();
  }

  // An empty name stands for no order and gives a null Ref. An asset that is no OrderData also
  // ends up null, through the dynamic_cast.
  Engine::Ref<OrderData> Order(const std::string& name) {
    return name.empty() ? Engine::Ref<OrderData>()
                        : Engine::Ref<OrderData>(dynamic_cast<OrderData*>(world.FindAsset(name)));
  }
  // Asks for the state in the hierarchy, so an instance inside a hidden parent counts as not
  // shown, whatever its own flag says.
  bool Shown(const std::string& path) { return Find("OrderOverlay/" + path).ActiveInHierarchy(); }
  // Which instance is shown: "Symbols", "Text", or "" for none (or both, which is wrong too).
  std::string ShownInstance() {
    // Equal answers mean both or neither; "both" matches no expected value, so it fails the test.
    if (Shown("Symbols") == Shown("Text")) return Shown("Symbols") ? "both" : "";
    return Shown("Symbols") ? "Symbols" : "Text";
  }
  Engine::TextField& Line() {
    return *Find("OrderOverlay/Text/Ask").GetComponent<Engine::TextField>();
  }

  // A potion with these effects, from one ingredient that carries them in this order.
  PotionData Brew(const std::vector<std::pair<std::string, int>>& effects) {
    nlohmann::json components = nlohmann::json::array({{{"type", "Ingredient"}}});
    for (const auto& [magic, strength] : effects) {
      components.push_back(
          {{"type", "IngredientEffect"}, {"magic", {{"asset", magic}}}, {"strength", strength}});
    }
    PotionData potion;
    if (effects.empty()) return potion;
    const nlohmann::json tree = {{"name", "Herb"}, {"components", components}};
    potion.AddIngredient(*FromJson(tree.dump()).GetComponent<Ingredient>());
    return potion;
  }

  OrderOverlay* overlay = nullptr;
};

TEST_P(OrderOverlayTest, ShowsTheLastOrderThroughTheInstanceOfItsKind) {
  const OrderCase& c = GetParam();
  for (const std::string& order : c.orders) {
    // Each order gets a frame of its own, so a later one meets an overlay that is already showing
    // the earlier one.
    overlay->StartNewOrder(Order(order));
    Step();
  }
  EXPECT_EQ(ShownInstance(), c.shown);

  if (c.shown == "Text") {
    // Typed from the first letter again, at the typewriter's rate, pointing down.
    EXPECT_EQ(Line().VisibleText(), "");
    // The Step in the loop has already used one frame, so this completes half a second. At 20
    // letters a second that is 10 letters: "Something" and the space after it.
    StepFor(0.5 - kFrame);
    EXPECT_EQ(Line().VisibleText(), "Something ");
    // The whole line takes 22 / 20 = 1.1 seconds, well within the limit of 2. This is an ASSERT
    // because the check after the flask pick needs the line fully typed.
    ASSERT_TRUE(StepUntil([&] { return Line().VisibleText() == kAsk; }, 2.0));
    EXPECT_TRUE(Shown("Text/Down"));
    EXPECT_FALSE(Shown("Text/Up"));
  }

  // Hiding must not forget the choice: the same instance has to come back below. Where no order
  // was ever accepted, showing again must still show nothing.
  overlay->HideOrder();
  EXPECT_EQ(ShownInstance(), "");
  overlay->ShowAfterFlaskPick();
  Step();
  EXPECT_EQ(ShownInstance(), c.shown);
  if (c.shown == "Text") {
    // Pointing up at the customer now; the line stays as it was.
    EXPECT_FALSE(Shown("Text/Down"));
    EXPECT_TRUE(Shown("Text/Up"));
    EXPECT_EQ(Line().VisibleText(), kAsk);
  }
  if (c.shown == "Symbols") {
    EXPECT_TRUE(Shown("Symbols/Flame"));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Orders, OrderOverlayTest,
    ::testing::Values(OrderCase{"text", {"Fire"}, "Text"},
                      OrderCase{"text_after_symbols", {"Runes", "Fire"}, "Text"},
                      OrderCase{"symbols", {"Runes"}, "Symbols"},
                      OrderCase{"symbols_after_text", {"Fire", "Runes"}, "Symbols"},
                      // The earlier instance is shown again, with the earlier order.
                      OrderCase{"neither_kind_after_text", {"Fire", "Odd"}, "Text"},
                      OrderCase{"none_after_symbols", {"Runes", ""}, "Symbols"},
                      // Nothing was chosen yet: nothing is shown.
                      OrderCase{"none_first", {""}, ""},
                      OrderCase{"neither_kind_first", {"Odd"}, ""}),
    Testing::CaseName());

// An order that wants no type, or one without an icon, shows the picture as content made it,
// not the icon an earlier order put there.
TEST_F(OrderOverlayTest, ASymbolOrderShowsTheIconOfTheTypeItWantsAndOtherwiseThePictureAsMade) {
  const auto* picture = Find("OrderOverlay/Symbols/Flame").GetComponent<Engine::Image>();
  const Engine::Asset* frog = world.FindAsset("FrogIcon");
  const Engine::Asset* made = world.FindAsset("FlameIcon");
  struct Shown {
    const char* order;
    const Engine::Asset* sprite;
  };
  for (const Shown& c : {Shown{"FrogRunes", frog}, Shown{"Runes", made}, Shown{"FrogRunes", frog},
                         Shown{"HeatRunes", made}}) {
    overlay->StartNewOrder(Order(c.order));
    EXPECT_EQ(picture->Sprite(), c.sprite) << c.order;
  }
}

// An order pays for the type it wants, or any potion when it wants none; a type it avoids
// spoils any potion that holds the least of it, strongest or not.
// An order in symbols that avoids a type shows that type's icon struck through; one that
// avoids none, or a type without an icon, shows no such picture, also after one that did.
TEST_F(OrderOverlayTest, ASymbolOrderShowsTheTypeItAvoidsOnlyWhenItAvoidsOne) {
  AssetFromJson(R"({"type": "OrderDataSymbols", "name": "HeatNoFrog", "wants": {"asset": "Heat"},
                    "avoid": {"asset": "Frog"}})");
  AssetFromJson(R"({"type": "OrderDataSymbols", "name": "FrogNoHeat", "wants": {"asset": "Frog"},
                    "avoid": {"asset": "Heat"}})");
  const auto* avoided = Find("OrderOverlay/Symbols/Avoided").GetComponent<Engine::Image>();
  struct AvoidCase {
    const char* order;
    bool shown;
  };
  for (const AvoidCase& c : {AvoidCase{"HeatNoFrog", true}, AvoidCase{"FrogRunes", false},
                             AvoidCase{"HeatNoFrog", true}, AvoidCase{"FrogNoHeat", false}}) {
    overlay->StartNewOrder(Order(c.order));
    Step();
    EXPECT_EQ(Shown("Symbols/Avoided"), c.shown) << c.order;
    if (c.shown) {
      EXPECT_EQ(avoided->Sprite(), world.FindAsset("FrogIcon")) << c.order;
    }
  }
}

TEST_F(OrderOverlayTest, AnOrderPaysForTheWantedTypeWithNoneOfTheAvoidedOne) {
  AssetFromJson(R"({"type": "OrderDataText", "name": "Anything", "coins": 5})");
  AssetFromJson(R"({"type": "OrderDataText", "name": "Greedy", "wants": {"asset": "Frog"},
                    "coins": -3})");
  AssetFromJson(R"({"type": "OrderDataText", "name": "FrogNoHeat", "wants": {"asset": "Frog"},
                    "avoid": {"asset": "Heat"}, "coins": 15})");
  AssetFromJson(R"({"type": "OrderDataText", "name": "NoFrog", "avoid": {"asset": "Frog"},
                    "coins": 4})");
  struct PayCase {
    const char* order;
    std::vector<std::pair<std::string, int>> potion;  // its entries; none: no effect
    bool matched;
    int32_t coins;
  };
  const std::vector<PayCase> cases = {
      {"FrogRunes", {{"Frog", 10}}, true, 10},
      {"FrogRunes", {{"Heat", 10}}, false, 0},
      {"FrogRunes", {}, false, 0},
      {"FrogRunes", {{"Frog", 10}, {"Heat", 10}}, true, 10},  // the first of equals leads
      {"FrogRunes", {{"Heat", 10}, {"Frog", 10}}, false, 0},
      {"Anything", {{"Heat", 10}}, true, 5},
      {"Anything", {}, true, 5},
      {"Runes", {{"Frog", 10}}, true, 0},
      // A negative count takes nothing away.
      {"Greedy", {{"Frog", 10}}, true, 0},
      {"FrogNoHeat", {{"Frog", 40}}, true, 15},
      {"FrogNoHeat", {{"Frog", 40}, {"Heat", 1}}, false, 0},
      {"FrogNoHeat", {{"Heat", 5}, {"Frog", 40}}, false, 0},
      // An avoided type's effect of strength 0 is no effect at all.
      {"FrogNoHeat", {{"Frog", 40}, {"Heat", 0}}, true, 15},
      {"NoFrog", {{"Heat", 10}}, true, 4},
      {"NoFrog", {}, true, 4},
      {"NoFrog", {{"Heat", 30}, {"Frog", 10}}, false, 0},
  };
  for (const PayCase& c : cases) {
    const OrderData& order = *Order(c.order);
    const PotionData potion = Brew(c.potion);
    std::string held;
    for (const auto& [magic, strength] : c.potion) held += " " + magic + " " + std::to_string(strength);
    EXPECT_EQ(order.IsMatchedBy(potion), c.matched) << c.order << " for" << held;
    EXPECT_EQ(order.CoinsFor(potion), c.coins) << c.order << " for" << held;
  }
}

}  // namespace
