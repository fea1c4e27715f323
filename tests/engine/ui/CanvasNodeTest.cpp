#include "engine/ui/CanvasNode.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/UiInput.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using Engine::Canvas;
using Engine::Object;
using Engine::RectTransform;
using Engine::SceneObject;
using Engine::Vector2;

// A change of what the objects on the walk's way hold, where they are or whether they are
// active, and where it leaves the item.
class CanvasNodeTest;
struct Change {
  std::string name;
  std::function<void(CanvasNodeTest&)> make;
  Vector2 place;
};
void PrintTo(const Change& change, std::ostream* out) {
  *out << change.name;
}

// A 400 x 400 panel 200 right of the centre of the fixture's 1080 x 1920 canvas, with a
// 100 x 100 item (an image) at the panel's centre, laid out once. On the 540 x 960 screen a
// canvas unit is half a pixel.
class CanvasNodeTest : public Testing::UiFixture {
 public:
  static constexpr Vector2 kCentre{540, 960};
  static constexpr Vector2 kOnPanel{740, 960};

  CanvasNodeTest() {
    panel = &Element("Panel", CanvasObject(), {200, 0}, {400, 400});
    item = &Element("Item", Panel(), {0, 0}, {100, 100});
    image = &Item().AddComponent<Engine::Image>();
    Step();
  }

  SceneObject& Panel() const { return panel->GetSceneObject(); }
  SceneObject& Item() const { return item->GetSceneObject(); }

  // A canvas drawn by the fixture's camera, as the fixture's is, so that canvas units on
  // either are the same place on the screen.
  Canvas& MakeCanvas(SceneObject& object) const {
    Canvas& made = object.AddComponent<Canvas>();
    made.SetWorldCamera(camera);
    made.SetPlaneDistance(10.0f);
    return made;
  }

  // Where the layout put the item's centre, in the fixture's canvas units; and whether the
  // pointer there hits its image.
  Vector2 ItemPlace() {
    Vector2 point{-1, -1};
    EXPECT_TRUE(canvas->TryWorldToCanvasPoint(Item().GetTransform().Position(), point));
    return point;
  }
  bool ItemIsHitAt(Vector2 canvasPoint) {
    const Engine::UiInput& input = world.Service<Engine::UiInput>();
    return input.Raycast(canvas->CanvasToScreenPoint(canvasPoint)) == image;
  }
  long long Lookups() { return world.Service<Engine::UiInput>().ComponentLookups(); }

  // Every change the walk must follow (see CanvasNodeChangeTest).
  static std::vector<Change> Changes();

  RectTransform* panel = nullptr;
  RectTransform* item = nullptr;
  Engine::Image* image = nullptr;
};

TEST_F(CanvasNodeTest, AWalkLooksAnObjectUpOnceAndAgainOnlyAfterItsComponentsChange) {
  const long long steady = Lookups();
  Step(3);
  EXPECT_TRUE(ItemIsHitAt(kOnPanel));
  EXPECT_EQ(Lookups(), steady);

  // Moving the item elsewhere in the hierarchy changes no object's components.
  Item().GetTransform().SetParent(&CanvasObject().GetTransform(), false);
  Step();
  EXPECT_TRUE(ItemIsHitAt(kCentre));
  EXPECT_EQ(Lookups(), steady);

  Item().AddComponent<Engine::Image>();
  Step(2);
  EXPECT_EQ(Lookups(), steady + 1);
  Object::DestroyNow(*image);
  image = Item().GetComponent<Engine::Image>();
  Step(2);
  EXPECT_TRUE(ItemIsHitAt(kCentre));
  EXPECT_EQ(Lookups(), steady + 2);
}

std::vector<Change> CanvasNodeTest::Changes() {
  return {Change{"PanelRectTransformDestroyed_TheItemLiesInTheCanvas",
                 [](CanvasNodeTest& t) { Object::DestroyNow(*t.panel); }, kCentre},
          Change{"ItemRectTransformReplaced_TheNewOnesLayout",
                 [](CanvasNodeTest& t) {
                   SceneObject& object = t.Item();
                   Object::DestroyNow(*t.item);
                   t.item = &object.AddComponent<RectTransform>();
                   t.item->SetAnchoredPosition({-100, 0});
                 },
                 {640, 960}},
          Change{"PanelMadeACanvas_ItLaysTheItemOutOnItsOwn",
                 [](CanvasNodeTest& t) { t.MakeCanvas(t.Panel()); }, kCentre},
          Change{"PanelsCanvasDestroyedAgain_TheOuterCanvasLaysTheItemOut",
                 [](CanvasNodeTest& t) {
                   Canvas& inner = t.MakeCanvas(t.Panel());
                   t.Step();
                   Object::DestroyNow(inner);
                 },
                 kOnPanel},
          Change{"PanelMadeACanvasWhileInactive_ThenActivated",
                 [](CanvasNodeTest& t) {
                   t.Panel().SetActive(false);
                   t.Step();
                   t.MakeCanvas(t.Panel());
                   t.Step();
                   t.Panel().SetActive(true);
                 },
                 kCentre},
          Change{"PanelsCanvasDestroyedWhileInactive_ThenActivated",
                 [](CanvasNodeTest& t) {
                   Canvas& inner = t.MakeCanvas(t.Panel());
                   t.Step();
                   t.Panel().SetActive(false);
                   t.Step();
                   Object::DestroyNow(inner);
                   t.Panel().SetActive(true);
                 },
                 kOnPanel},
          Change{"ItemMovedToASecondPanel",
                 [](CanvasNodeTest& t) {
                   SceneObject& other =
                       t.Element("Other", t.CanvasObject(), {-200, 0}, {400, 400}).GetSceneObject();
                   t.Item().GetTransform().SetParent(&other.GetTransform(), false);
                 },
                 {340, 960}},
          Change{"ItemMovedFromANestedCanvasBackToTheOuterOne",
                 [](CanvasNodeTest& t) {
                   SceneObject& inner = t.Create("Inner", &t.CanvasObject());
                   t.MakeCanvas(inner);
                   t.Item().GetTransform().SetParent(&inner.GetTransform(), false);
                   t.Step();
                   t.Item().GetTransform().SetParent(&t.Panel().GetTransform(), false);
                 },
                 kOnPanel},
          Change{"ItemMovedOntoACanvasOfItsOwn_ThePanelDestroyed",
                 [](CanvasNodeTest& t) {
                   SceneObject& own = t.Create("Own");
                   t.MakeCanvas(own);
                   t.Item().GetTransform().SetParent(&own.GetTransform(), false);
                   Object::Destroy(t.Panel());
                 },
                 kCentre}};
}

class CanvasNodeChangeTest : public CanvasNodeTest, public ::testing::WithParamInterface<Change> {};

// Layout and hit tests alike follow each change.
TEST_P(CanvasNodeChangeTest, LayoutAndHitTestsFollowIt) {
  GetParam().make(*this);
  Step(2);
  const Vector2 place = ItemPlace();
  EXPECT_NEAR(place.x, GetParam().place.x, 1e-2f);
  EXPECT_NEAR(place.y, GetParam().place.y, 1e-2f);
  EXPECT_TRUE(ItemIsHitAt(GetParam().place));
}

INSTANTIATE_TEST_SUITE_P(Changes, CanvasNodeChangeTest,
                         ::testing::ValuesIn(CanvasNodeTest::Changes()),
                         [](const ::testing::TestParamInfo<Change>& info) {
                           return info.param.name;
                         });

}  // namespace
