/*
 * Checks the defaults of a new Renderer, and that values read from content reach both the original
 * and a copy made by Instantiate.
 */
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include "engine/content/Instantiate.h"
#include "engine/render/RenderTypes.h"
#include "tests/support/TestWorld.h"

namespace Engine {
namespace {

class RendererTest : public Testing::TestWorld {
 protected:
  RendererTest() { RegisterRenderTypes(); }
};

TEST_F(RendererTest, NewRendererIsEnabledInTheDefaultLayer) {
  Renderer& renderer = Create("Plain").AddComponent<Renderer>();
  EXPECT_TRUE(renderer.Enabled());
  EXPECT_EQ(renderer.SortingLayerName(), "Default");
}

TEST_F(RendererTest, ContentSetsBothFieldsAndCopiesKeepThem) {
  // Both values differ from the defaults, true and "Default", so a field that is not read or not
  // copied fails the test.
  SceneObject& original = FromJson(
      R"({"name": "Sign", "components": [{"type": "Renderer", "enabled": false, "sortingLayerName": "UI"}]})");
  SceneObject& copy = Instantiate(original);
  for (SceneObject* object : {&original, &copy}) {
    const Renderer& renderer = *object->GetComponent<Renderer>();
    EXPECT_FALSE(renderer.Enabled());
    EXPECT_EQ(renderer.SortingLayerName(), "UI");
  }
}

}  // namespace
}  // namespace Engine
