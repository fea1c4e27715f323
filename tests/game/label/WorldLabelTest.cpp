/*
 * Exercises a WorldLabel together with the parts it drives: a counter text, a mesh whose texture
 * shows the active effect, an animation and the rows of a Label. The constructor makes the assets,
 * builds the tree that refers to them and steps one frame. The tests then call the WorldLabel and
 * look for the effect on the child objects. The picture depends on FillToPotion, while the row
 * types depend on ShowIndication and Clear.
 */
#include "game/label/WorldLabel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/motion/AnimationController.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "tests/game/label/LabelWorld.h"

namespace {

// The label as the shop holds it: on a world-space canvas, with its counter, its mesh (the
// shared material shows "Blank"), a fold animation and two rows.
class WorldLabelTest : public Testing::LabelWorld {
 protected:
  WorldLabelTest() {
    AssetFromJson(R"({"type": "Texture2D", "name": "Blank"})");
    AssetFromJson(R"({"type": "Material", "name": "Paper", "shader": "label",
        "textures": [{"name": "_MainTex", "texture": {"asset": "Blank"}}]})");
    // The LabelOn trigger is the only transition into OnFlask, which lets the folding test take
    // that state as proof that the trigger fired.
    AssetFromJson(R"({"type": "AnimatorController", "name": "Fold",
        "parameters": [{"name": "LabelOn", "type": "Trigger"}],
        "states": [{"name": "Open"}, {"name": "OnFlask"}],
        "transitions": [{"fromAnyState": true, "to": "OnFlask", "trigger": "LabelOn"}]})");
    const nlohmann::json tree = {
        {"name", "WorldLabel"},
        {"position", {0, 1, 3}},
        {"components", nlohmann::json::parse(R"([
           {"type": "Canvas", "renderMode": "WorldSpace"},
           {"type": "RectTransform", "sizeDelta": [300, 400]},
           {"type": "AnimationController", "controller": {"asset": "Fold"}},
           {"type": "WorldLabel", "contentCounter": {"object": "WorldLabel/Counter"},
            "animator": {"object": "WorldLabel"}, "effectLabel": {"object": "WorldLabel/Mesh"}}])")},
        {"children",
         {{{"name", "Counter"}, {"components", {{{"type", "TextField"}}}}},
          {{"name", "Mesh"},
           {"components",
            {{{"type", "SkinnedMeshRenderer"}, {"sharedMaterial", {{"asset", "Paper"}}}}}}},
          {{"name", "Rows"},
           {"components", {{{"type", "Label"}}}},
           {"children",
            {RowJson("WorldLabel/Rows/First", 20), RowJson("WorldLabel/Rows/Second", 10)}}}}}};
    root = &FromJson(tree.dump());
    label = root->GetComponent<WorldLabel>();
    Step();
  }

  // Paths are relative to the label's root, as in "Rows/First", unlike the JSON references, which
  // begin with "WorldLabel/".
  Engine::SceneObject& Part(const std::string& path) const {
    return root->GetTransform().Find(path)->GetSceneObject();
  }
  // Goes through the renderer's GetMaterial, not the shared Paper asset, so the two can be
  // compared.
  Engine::Texture2D* Picture() const {
    return Part("Mesh").GetComponent<Engine::SkinnedMeshRenderer>()->GetMaterial().GetTexture(
        "_MainTex");
  }
  // Gives null if the named asset is not a texture.
  Engine::Texture2D* Texture(const std::string& name) {
    return dynamic_cast<Engine::Texture2D*>(world.FindAsset(name));
  }
  const Engine::Ref<MagicType>& RowMagic(const std::string& row) const {
    return Part("Rows/" + row).GetComponent<LabelContent>()->Magic();
  }

  Engine::SceneObject* root = nullptr;
  WorldLabel* label = nullptr;
};

// A count of 0 still shows the counter, and a count above the maximum is printed as it is: 4 of 3
// reads "4/3". Only HideContentCount takes it away again.
TEST_F(WorldLabelTest, TheCounterIsHiddenUntilSetAndShowsCurrentOverMax) {
  const Engine::SceneObject& counter = Part("Counter");
  EXPECT_FALSE(counter.ActiveSelf());
  struct Case {
    int current, max;
    const char* text;
  };
  for (const Case& c :
       {Case{0, 3, "0/3"}, Case{2, 3, "2/3"}, Case{4, 3, "4/3"}, Case{12, 100, "12/100"}}) {
    label->SetContentCount(c.current, c.max);
    EXPECT_TRUE(counter.ActiveSelf());
    EXPECT_EQ(counter.GetComponent<Engine::TextField>()->Text(), c.text);
  }
  label->HideContentCount();
  EXPECT_FALSE(counter.ActiveSelf());
}

// The highest strength picks the picture, and on a tie the entry added first wins, so Y before W
// at 30 each gives YLabel. The empty potion comes second on purpose: ZLabel must still be there
// from the case before.
TEST_F(WorldLabelTest, FillingShowsTheActiveEffectsPictureOnTheLabelsOwnMaterial) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, int>> potion;
    const char* picture;
    bool filling;
  };
  // One label throughout: a potion without an active effect keeps the picture before it.
  const std::vector<Case> cases = {
      {"the strongest of two", {{"X", 40}, {"Z", 50}}, "ZLabel", true},
      {"an empty potion has no active effect", {}, "ZLabel", false},
      {"equals: the earlier", {{"Y", 30}, {"W", 30}}, "YLabel", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PotionData potion = Potion(c.potion);
    // Comes first so that the rows hold this potion's types when the filling starts.
    label->ShowIndication(potion, nullptr);
    label->FillToPotion(potion);
    EXPECT_EQ(Picture(), Texture(c.picture));
    // Read before any frame passes. The bars already stand at the potion's strengths, yet a row
    // counts as filling until it is next stepped.
    EXPECT_EQ(label->IsFilling(), c.filling);
    // Lets the bars finish, so that a fill left over from this case is not taken for the next
    // one's.
    Step(20);  // done growing
  }
  // The shared material must still show Blank; otherwise every label using Paper would change its
  // picture together.
  EXPECT_EQ(dynamic_cast<Engine::Material&>(*world.FindAsset("Paper")).GetTexture("_MainTex"),
            Texture("Blank"));
}

// First is the higher row, at 20 against 10, so it takes the potion's X and leaves the
// ingredient's Y to Second.
TEST_F(WorldLabelTest, TheRowsShowTheIndicationUntilCleared) {
  label->ShowIndication(Potion({{"X", 40}}), &IngredientWith({{"Y", 10}}));
  EXPECT_EQ(RowMagic("First").Get(), &Magic("X"));
  EXPECT_EQ(RowMagic("Second").Get(), &Magic("Y"));
  label->Clear();
  EXPECT_FALSE(RowMagic("First"));
  EXPECT_FALSE(RowMagic("Second"));
}

TEST_F(WorldLabelTest, FoldingPlaysTheLabelOnAnimation) {
  label->FoldOnToFlask();
  // The state is read after a frame, which gives the controller the chance to act on the trigger.
  Step();
  EXPECT_EQ(root->GetComponent<Engine::AnimationController>()->CurrentStateName(), "OnFlask");
}

}  // namespace
