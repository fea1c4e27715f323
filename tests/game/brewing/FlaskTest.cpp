/*
 * Checks a Flask built from JSON: its liquid level, its label, drinking over time and the
 * validation of its size. Tests call the flask and then read the outcome from its child objects,
 * Liquid and Label, through the materials of their renderers. Flasks made here share the Potion
 * and Paper material assets, so the tests also check that a change to one flask reaches neither a
 * second flask nor the asset itself.
 */
#include "game/brewing/Flask.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "engine/content/ContentLoader.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/brewing/PotionData.h"
#include "tests/game/brewing/BrewingWorld.h"

namespace {

using Engine::SceneObject;

// The flask's liquid range is 0.2 (empty) to 0.8 (full); the shared liquid material starts
// at a "_Fullness" of 1 and the shared label material shows the picture "Blank".
class FlaskTest : public Testing::BrewingWorld {
 protected:
  FlaskTest() {
    AssetFromJson(R"({"type": "Texture2D", "name": "Blank"})");
    AssetFromJson(R"({"type": "Material", "name": "Potion", "shader": "liquid",
        "floats": [{"name": "_Fullness", "value": 1}]})");
    AssetFromJson(R"({"type": "Material", "name": "Paper", "shader": "label",
        "textures": [{"name": "_MainTex", "texture": {"asset": "Blank"}}]})");
  }

  // Builds the flask's JSON with every object reference prefixed by its name, so that two flasks
  // in one world each find their own parts. The size is patched in afterwards as a JSON value
  // rather than text, which lets a test pass a number or a string alike. Index 1 in the patch path
  // is the Flask component, after the BoxCollider, so reordering the components would break the
  // patch and the expected problem texts.
  static nlohmann::json FlaskJson(const std::string& name, const nlohmann::json& size) {
    return nlohmann::json::parse(R"({"name": ")" + name + R"(", "layer": 9, "components": [
        {"type": "BoxCollider", "size": [0.5, 1, 0.5]},
        {"type": "Flask", "liquid": {"object": ")" +
                                 name + R"(/Liquid"},
         "liquidMinMax": {"min": 0.2, "max": 0.8}},
        {"type": "TouchSelectable",
         "onSelected": [{"target": ")" +
                                 name + R"(", "call": "Flask.SelectedHandler"}]}],
      "children": [
        {"name": "Liquid", "components": [{"type": "MeshRenderer", "sharedMaterial": {"asset": "Potion"}}]},
        {"name": "Label", "components": [
          {"type": "SkinnedMeshRenderer", "sharedMaterial": {"asset": "Paper"}},
          {"type": "FlaskLabel", "labelMesh": {"object": ")" +
                                 name + R"(/Label"}}]}]})")
        .patch(nlohmann::json::array(
            {{{"op", "add"}, {"path", "/components/1/size"}, {"value", size}}}));
  }
  Flask& MakeFlask(const std::string& name = "Flask") {
    return *FromJson(FlaskJson(name, 3).dump()).GetComponent<Flask>();
  }

  static SceneObject& Part(const Flask& flask, const std::string& name) {
    return flask.GetTransform().Find(name)->GetSceneObject();
  }
  static bool LiquidShown(const Flask& flask) { return Part(flask, "Liquid").ActiveSelf(); }
  // Reads the material in use by this flask's renderer, whereas SharedFullness reads the asset
  // that it was made from.
  static float Fullness(const Flask& flask) {
    return Part(flask, "Liquid")
        .GetComponent<Engine::MeshRenderer>()
        ->GetMaterial()
        .GetFloat("_Fullness");
  }
  static Engine::Texture2D* Picture(const Flask& flask) {
    return Part(flask, "Label")
        .GetComponent<Engine::SkinnedMeshRenderer>()
        ->GetMaterial()
        .GetTexture("_MainTex");
  }
  // Returns the asset's address, so comparing it with Picture asks for the very same texture and
  // not an equal one. The cast to a reference throws if the name belongs to another kind of asset.
  Engine::Texture2D* Texture(const std::string& name) {
    return &dynamic_cast<Engine::Texture2D&>(*world.FindAsset(name));
  }
  float SharedFullness() {
    return dynamic_cast<Engine::Material&>(*world.FindAsset("Potion")).GetFloat("_Fullness");
  }
};

struct LiquidCase {
  const char* name;
  float amount;
  bool shown;
  float fullness;
};

void PrintTo(const LiquidCase& c, std::ostream* os) {
  *os << c.name;
}

class FlaskLiquidTest : public FlaskTest, public ::testing::WithParamInterface<LiquidCase> {};

TEST_P(FlaskLiquidTest, TheLevelIsClampedAndDrivesTheLiquidsOwnMaterial) {
  Flask& flask = MakeFlask();
  Flask& other = MakeFlask("Other");
  // The second flask is filled first, so a level written to a material common to both would show
  // up as a change from 0.8.
  other.SetLiquid(1);

  flask.SetLiquid(GetParam().amount);

  EXPECT_EQ(LiquidShown(flask), GetParam().shown);
  // The amount maps linearly onto the range: 0.5 gives 0.2 + 0.5 * (0.8 - 0.2) = 0.5. The
  // tolerance allows for float rounding.
  EXPECT_NEAR(Fullness(flask), GetParam().fullness, 1e-6f);
  EXPECT_EQ(Fullness(other), 0.8f) << "another flask made with the same material";
  EXPECT_EQ(SharedFullness(), 1.0f) << "the shared material";
}

// Amounts outside 0 to 1 end at the nearer limit, and the liquid is hidden at the lower one.
// Comparisons of order with NaN are false, so a clamp made of them alone may hand it back
// unchanged; its case requires it to count as empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, FlaskLiquidTest,
    ::testing::Values(LiquidCase{"AboveFullIsFull", 1.7f, true, 0.8f},
                      LiquidCase{"Full", 1, true, 0.8f},
                      LiquidCase{"HalfIsHalfwayUpTheRange", 0.5f, true, 0.5f},
                      LiquidCase{"EmptyIsHidden", 0, false, 0.2f},
                      LiquidCase{"BelowEmptyIsEmpty", -0.2f, false, 0.2f},
                      LiquidCase{"NotANumberIsEmpty", std::numeric_limits<float>::quiet_NaN(),
                                 false, 0.2f}),
    [](const ::testing::TestParamInfo<LiquidCase>& info) { return std::string(info.param.name); });

TEST_F(FlaskTest, TheLabelShowsTheActiveEffectOnItsOwnMaterialAndKeepsItWithoutOne) {
  Flask& flask = MakeFlask();
  Flask& other = MakeFlask("Other");

  flask.SetLabel(Magic("Y"));
  EXPECT_EQ(Picture(flask), Texture("YLabel"));
  EXPECT_EQ(Picture(other), Texture("Blank"));
  EXPECT_EQ(dynamic_cast<Engine::Material&>(*world.FindAsset("Paper")).GetTexture("_MainTex"),
            Texture("Blank"));

  // A potion of ingredients without a positive effect has no active effect.
  const PotionData potion;
  // The active effect of an empty potion is a null reference, and SetLabel has to accept it and
  // leave the picture from the earlier call.
  flask.SetLabel(potion.GetActiveEffect());
  EXPECT_EQ(Picture(flask), Texture("YLabel"));

  flask.SetLabeActive(false);
  EXPECT_FALSE(Part(flask, "Label").ActiveSelf());
  flask.SetLabeActive(true);
  EXPECT_TRUE(Part(flask, "Label").ActiveSelf());
}

// The first argument is the duration and the second the delay, so the level falls from 0.36 s to
// 0.76 s. The checks fall at 0.35 s, just before it starts, at 0.55 s, part of the way down, and
// at 0.77 s, just after the end.
TEST_F(FlaskTest, DrinkingWaitsForTheDelayThenEmptiesTheFlaskOverTheDuration) {
  Flask& flask = MakeFlask();
  flask.SetLiquid(1);

  flask.Drink(0.4f, 0.36f);
  EXPECT_EQ(Fullness(flask), 0.8f) << "Drink returns at once";

  StepFor(0.35);
  EXPECT_EQ(Fullness(flask), 0.8f) << "still full during the delay";
  StepFor(0.2);
  EXPECT_LT(Fullness(flask), 0.8f);
  EXPECT_GT(Fullness(flask), 0.2f);
  EXPECT_TRUE(LiquidShown(flask));
  StepFor(0.22);  // 0.36 + 0.4 s have passed
  EXPECT_EQ(Fullness(flask), 0.2f);
  EXPECT_FALSE(LiquidShown(flask));
}

TEST_F(FlaskTest, ASizeBelowOneIsAContentProblem) {
  struct Case {
    nlohmann::json size;
    std::vector<std::string> problems;
  };
  // 1 is the smallest size accepted, and 12 loads without a problem too. A refused size is
  // reported with the file name given to LoadTree and the JSON path of the value.
  const std::vector<Case> cases = {
      {1, {}},
      {12, {}},
      {0, {"flask.json: /components/1/size: a flask takes at least 1 ingredient, got 0"}},
      {-2, {"flask.json: /components/1/size: a flask takes at least 1 ingredient, got -2"}},
      {"three", {"flask.json: /components/1/size: expected an integer, got \"three\""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size.dump());
    // Collected afresh for each case, so the lines compared below belong to this load alone.
    Engine::ContentProblems problems;
    SceneObject* root =
        Engine::ContentLoader::LoadTree(world, FlaskJson("Flask", c.size), "flask.json", problems);
    std::vector<std::string> lines;
    for (const Engine::ContentProblem& problem : problems)
      lines.push_back(problem.ToString());
    EXPECT_EQ(lines, c.problems);
    if (root) {
      // get<int>() throws for a JSON string, so this line relies on the load of "three" giving no
      // tree.
      EXPECT_EQ(root->GetComponent<Flask>()->Size(), c.size.get<int>());
      // The cases share one world and one flask name, so the tree is removed before the next load,
      // whose references look parts up by that name.
      Engine::Object::DestroyNow(*root);
    }
  }
}

}  // namespace
