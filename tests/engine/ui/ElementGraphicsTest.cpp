/*
 * Checks that an element's cached images, texts and button are gathered again only after a
 * component is added or destroyed, with Refresh returning whether that happened. One cache lives
 * through the whole test, so each Refresh is judged against the state the previous one left.
 */
#include "engine/ui/ElementGraphics.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextField.h"
#include "tests/engine/ui/UiFixture.h"

namespace Engine {
namespace {

class ElementGraphicsTest : public Testing::UiFixture {};

TEST_F(ElementGraphicsTest, KeepsTheDrawnComponentsInOrderUntilTheComponentsChange) {
  RectTransform& element = Element("Mix", CanvasObject(), {0, 0}, {100, 100});
  SceneObject& object = element.GetSceneObject();
  const Image& back = object.AddComponent<Image>();
  Button& button = object.AddComponent<Button>();
  button.SetEnabled(false);
  TextField& label = object.AddComponent<TextField>();
  const Image& front = object.AddComponent<Image>();
  ElementGraphics graphics;

  ASSERT_TRUE(graphics.Refresh(object));
  EXPECT_EQ(graphics.GetButton(), &button);  // a disabled button still tints, as disabled
  ASSERT_EQ(graphics.Parts().size(), 3u);
  EXPECT_EQ(graphics.Parts()[0].image, &back);
  EXPECT_EQ(graphics.Parts()[1].text, &label);
  EXPECT_EQ(graphics.Parts()[2].image, &front);
  // Enabling, disabling and deactivating change no component: the pass checks those itself.
  label.SetEnabled(false);
  object.SetActive(false);
  object.SetActive(true);
  EXPECT_FALSE(graphics.Refresh(object));

  // DestroyNow takes effect without a Step, so the next Refresh must already drop the label, and
  // the front image moves from index 2 to 1.
  Object::DestroyNow(label);
  ASSERT_TRUE(graphics.Refresh(object));
  ASSERT_EQ(graphics.Parts().size(), 2u);
  EXPECT_EQ(graphics.Parts()[1].image, &front);
  Object::DestroyNow(button);
  object.AddComponent<TextField>();
  // One Refresh takes in both changes: the button goes, and the new text joins the two images as
  // the last part.
  ASSERT_TRUE(graphics.Refresh(object));
  EXPECT_EQ(graphics.GetButton(), nullptr);
  ASSERT_EQ(graphics.Parts().size(), 3u);
  EXPECT_NE(graphics.Parts()[2].text, nullptr);
  EXPECT_FALSE(graphics.Refresh(object));
}

}  // namespace
}  // namespace Engine
