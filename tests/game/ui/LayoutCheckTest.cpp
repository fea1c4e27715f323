/*
 * Tests LayoutCheck first on a panel built from JSON, whose buttons break chosen rules, and then
 * on two content folders that must give no problems. The fixture's helpers write the button JSON,
 * wrap templates in a collection and pick one phone shape by name. Comparing whole lists of lines
 * pins down wording and order, and a failure prints the problems themselves.
 */
#include "tests/game/ui/LayoutCheck.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "base/ui/UiElementsCollection.h"
#include "tests/game/ui/ScreensWorld.h"

namespace {

using Testing::LayoutCheck;

// Without the variable, paths start at the working directory, so the content is found only when
// the tests run from the source root.
std::string SourceDir() {
  const char* source = std::getenv("POTION_SOURCE_DIR");
  return source ? source : ".";
}

class LayoutCheckTest : public Testing::ScreensWorld {
 protected:
  // A button of `size` canvas units anchored at `anchor` of the screen's root, its pivot at
  // `pivot`, moved by `offset`.
  static std::string Button(const std::string& name, const std::string& anchor,
                            const std::string& pivot, const std::string& offset,
                            const std::string& size, bool active = true) {
    // Both anchors get the same point, so sizeDelta is the button's full size and not an addition
    // to a stretched one.
    return R"({"name": ")" + name + R"(", "active": )" + (active ? "true" : "false") +
           R"(, "components": [{"type": "RectTransform", "anchorMin": )" + anchor +
           R"(, "anchorMax": )" + anchor + R"(, "pivot": )" + pivot + R"(, "anchoredPosition": )" +
           offset + R"(, "sizeDelta": )" + size + R"(}, {"type": "Image"}, {"type": "Button"}]})";
  }

  const Tavik::Base::UiElementsCollection& Collection(const std::string& templates) {
    return static_cast<Tavik::Base::UiElementsCollection&>(AssetFromJson(
        R"({"type": "UiElementsCollection", "name": "Checked", "panels": [)" + templates + "]}"));
  }

  // A name that matches no phone gives an empty list, and Run would then check nothing and report
  // nothing.
  static std::vector<Testing::LayoutScreen> Only(const std::string& name) {
    std::vector<Testing::LayoutScreen> shapes;
    for (const Testing::LayoutScreen& shape : LayoutCheck::NotchedPhones()) {
      if (shape.name == name) shapes.push_back(shape);
    }
    return shapes;
  }
};

TEST_F(LayoutCheckTest, FindsSmallOffScreenNotchedAndOverlappingButtonsHiddenOrShown) {
  // On the 9:16 phone one canvas unit is one pixel, a third of a point; the screen's root
  // covers the safe area from 102 to 1788.
  TemplateFromJson(
      R"({"name": "IngamePanel", "components": [{"type": "RectTransform"},
          {"type": "SafeAreaFitter"}, {"type": "IngamePanel"}], "children": [)" +
      Button("Fine", "[0.5, 0]", "[0.5, 0]", "[0, 20]", "[400, 200]") + "," +
      Button("Small", "[0.5, 0.5]", "[0.5, 0.5]", "[-300, 0]", "[100, 160]", false) + "," +
      Button("High", "[0.5, 1]", "[0.5, 0]", "[-250, 0]", "[300, 150]") + "," +
      Button("Notched", "[0.5, 1]", "[0.5, 0]", "[250, -100]", "[300, 150]") + "," +
      Button("A", "[0.5, 0.5]", "[0.5, 0.5]", "[150, 0]", "[300, 300]") + "," +
      Button("B", "[0.5, 0.5]", "[0.5, 0.5]", "[300, 100]", "[300, 300]") + "]}");
  // High starts at the safe area's top, 1788, and is 150 tall, so it ends at 1938, beyond the
  // screen's 1920 too. Notched sits 100 lower and ends at 1838, which is still on the screen. A
  // spans x 540 to 840 and B 690 to 990, and their heights meet as well.
  const std::vector<std::string> problems =
      LayoutCheck::Run(Collection(R"({"template": "IngamePanel"})"), {}, Only("9:16"));
  // Fine and B have no line of their own: Fine keeps every rule, and the overlap is filed under A,
  // the earlier of the pair.
  EXPECT_EQ(problems, (std::vector<std::string>{
                          "9:16 IngamePanel/Small: 33.3 x 53.3 points, under 48",
                          "9:16 IngamePanel/High: reaches off the screen",
                          "9:16 IngamePanel/High: reaches out of the safe area",
                          "9:16 IngamePanel/Notched: reaches out of the safe area",
                          "9:16 IngamePanel/A: overlaps IngamePanel/B",
                      }));
}

TEST_F(LayoutCheckTest, TheTestsContentFitsEveryNotchedPhone) {
  EXPECT_EQ(LayoutCheck::RunOnFolder(SourceDir() + "/tests/game/flow/content"),
            std::vector<std::string>{});
}

TEST_F(LayoutCheckTest, TheShippedScreensFitEveryNotchedPhone) {
  EXPECT_EQ(LayoutCheck::RunOnFolder(SourceDir() + "/content"), std::vector<std::string>{});
}

}  // namespace
