/*
 * Tests materials read from content and how renderers share or copy them. A renderer draws with
 * its shared material until GetMaterial is called, which makes an instance of its own; changes to
 * that instance reach neither the asset nor other renderers. Assigning the shared material again
 * drops the instance, and a copied object starts without one.
 */
#include "engine/render/Material.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/content/Instantiate.h"
#include "engine/core/NullReferenceError.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderModelTypes.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "tests/support/TestWorld.h"

namespace Engine {
namespace {

class MaterialTest : public Testing::TestWorld {
 protected:
  MaterialTest() {
    RegisterRenderModelTypes();
    AssetFromJson(R"({"type": "Texture2D", "name": "Plain", "width": 2, "height": 2})");
    AssetFromJson(R"({"type": "Texture2D", "name": "Fancy", "width": 4, "height": 4})");
    AssetFromJson(R"({"type": "Mesh", "name": "Body", "primitive": {"shape": "Cylinder"}})");
    // Loaded after the textures, which it refers to by name. The cast to a reference throws if the
    // asset is of another type.
    potion_ = &dynamic_cast<Material&>(AssetFromJson(R"({"type": "Material", "name": "Potion",
        "shader": "liquid", "color": "#3080FF", "floats": [{"name": "_Fullness", "value": 1}],
        "textures": [{"name": "_MainTex", "texture": {"asset": "Plain"}}, {"name": "_Mask", "texture": null}]})"));
  }

  // The result of the lookup is dereferenced at once, so the name must be that of a loaded
  // texture.
  Texture2D& TextureNamed(const std::string& name) {
    return dynamic_cast<Texture2D&>(*world.FindAsset(name));
  }

  // A flask made from content, drawing the body with the potion material.
  MeshRenderer& Flask(const std::string& name) {
    return *FromJson(R"({"name": ")" + name + R"(", "components": [{"type": "MeshRenderer",
        "mesh": {"asset": "Body"}, "sharedMaterial": {"asset": "Potion"}}]})")
                .GetComponent<MeshRenderer>();
  }

  Material* potion_ = nullptr;
};

TEST_F(MaterialTest, ContentGivesShaderColourAndProperties) {
  EXPECT_EQ(potion_->Shader(), "liquid");
  // Each pair of hex digits is one channel over 255, so 30 gives about 0.19 and 80 about 0.5.
  // Without an alpha pair the colour is opaque.
  EXPECT_EQ(potion_->GetColor(), (Color{0x30 / 255.0f, 0x80 / 255.0f, 1, 1}));
  EXPECT_EQ(potion_->GetFloat("_Fullness"), 1.0f);
  EXPECT_EQ(potion_->GetTexture("_MainTex"), &TextureNamed("Plain"));
  // A property set to null still exists and reads as null, whereas a missing one throws.
  EXPECT_TRUE(potion_->HasTexture("_Mask"));
  EXPECT_EQ(potion_->GetTexture("_Mask"), nullptr);
}

TEST_F(MaterialTest, MissingPropertiesAreErrorsUntilSet) {
  EXPECT_FALSE(potion_->HasFloat("_Glow"));
  EXPECT_THROW(potion_->GetFloat("_Glow"), std::out_of_range);
  EXPECT_THROW(potion_->GetTexture("_Glow"), std::out_of_range);
  potion_->SetFloat("_Glow", 2);
  potion_->SetTexture("_Glow", &TextureNamed("Fancy"));
  EXPECT_EQ(potion_->GetFloat("_Glow"), 2.0f);
  EXPECT_EQ(potion_->GetTexture("_Glow"), &TextureNamed("Fancy"));
  // The two are _Fullness and _Glow. The texture named _Glow is kept apart from the float of that
  // name.
  EXPECT_EQ(potion_->Floats().size(), 2u);
}

TEST_F(MaterialTest, EachRendererGetsItsOwnInstanceAndOthersKeepTheShared) {
  MeshRenderer& first = Flask("First");
  MeshRenderer& second = Flask("Second");
  MeshRenderer& third = Flask("Third");
  Material& own = first.GetMaterial();
  EXPECT_EQ(&first.GetMaterial(), &own);  // made once
  EXPECT_NE(&own, potion_);
  EXPECT_EQ(own.Name(), "Potion (Instance)");
  EXPECT_EQ(own.Shader(), "liquid");
  own.SetFloat("_Fullness", 0.25f);
  own.SetTexture("_MainTex", &TextureNamed("Fancy"));
  own.SetColor(Color::Black());

  // This instance is made after the first was changed, yet it has the asset's values: it is copied
  // from the shared material.
  Material& secondOwn = second.GetMaterial();
  EXPECT_NE(&secondOwn, &own);
  EXPECT_EQ(secondOwn.GetFloat("_Fullness"), 1.0f);
  EXPECT_EQ(secondOwn.GetTexture("_MainTex"), &TextureNamed("Plain"));
  EXPECT_EQ(potion_->GetFloat("_Fullness"), 1.0f);
  EXPECT_EQ(potion_->GetTexture("_MainTex"), &TextureNamed("Plain"));

  EXPECT_EQ(first.SharedMaterial(), potion_);
  EXPECT_EQ(first.MaterialForDrawing(), &own);
  // The third flask never asked for a material of its own, so it still draws with the shared one.
  EXPECT_EQ(third.MaterialForDrawing(), potion_);
  EXPECT_EQ(third.GetMesh()->Name(), "Body");
}

TEST_F(MaterialTest, ReassigningTheSharedMaterialDropsTheInstance) {
  MeshRenderer& flask = Flask("Flask");
  flask.GetMaterial().SetFloat("_Fullness", 0);
  // The same pointer is assigned again, and that must still drop the instance; skipping an
  // assignment that changes nothing would break this. The next GetMaterial copies the asset
  // afresh, so the fullness is 1 and not 0.
  flask.SetSharedMaterial(potion_);
  EXPECT_EQ(flask.MaterialForDrawing(), potion_);
  EXPECT_EQ(flask.GetMaterial().GetFloat("_Fullness"), 1.0f);
}

TEST_F(MaterialTest, CopiesShareTheMaterialAsset) {
  MeshRenderer& flask = Flask("Flask");
  flask.GetMaterial().SetFloat("_Fullness", 0.5f);
  // The copy takes over the reference to the shared material but not the instance with its 0.5.
  const auto& copy = *Instantiate(flask.GetSceneObject()).GetComponent<MeshRenderer>();
  EXPECT_EQ(copy.SharedMaterial(), potion_);
  EXPECT_EQ(copy.MaterialForDrawing(), potion_);
}

TEST_F(MaterialTest, WithoutAMaterialThereIsNoInstance) {
  MeshRenderer& bare = Create("Bare").AddComponent<MeshRenderer>();
  EXPECT_EQ(bare.MaterialForDrawing(), nullptr);
  // Drawing accepts having no material, but an instance needs something to copy.
  EXPECT_THROW(bare.GetMaterial(), NullReferenceError);
}

TEST_F(MaterialTest, SkinnedRendererReadsMeshBonesAndMaterial) {
  // The bone paths start at Customer, the root of this content, and not at Skin, which holds the
  // component.
  SceneObject& body = FromJson(R"({"name": "Customer", "children": [
      {"name": "Hips", "children": [{"name": "Spine"}]},
      {"name": "Skin", "components": [{"type": "SkinnedMeshRenderer", "sharedMesh": {"asset": "Body"},
        "sharedMaterial": {"asset": "Potion"}, "rootBone": {"object": "Hips"},
        "bones": [{"object": "Hips"}, {"object": "Hips/Spine"}]}]}]})");
  SkinnedMeshRenderer& skin = *body.GetComponentInChildren<SkinnedMeshRenderer>();
  EXPECT_EQ(skin.SharedMesh()->Name(), "Body");
  EXPECT_EQ(skin.RootBone()->GetSceneObject().Name(), "Hips");
  ASSERT_EQ(skin.Bones().size(), 2u);
  EXPECT_EQ(skin.Bones()[1]->GetSceneObject().Name(), "Spine");
  EXPECT_NE(&skin.GetMaterial(), potion_);
  // A search for MeshRenderer does not find a skinned one, so code that handles both has to look
  // for each.
  EXPECT_EQ(body.GetComponentInChildren<MeshRenderer>(), nullptr);
}

}  // namespace
}  // namespace Engine
