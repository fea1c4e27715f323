#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextField.h"
#include "game/GameTypes.h"
#include "game/brewing/Ingredient.h"
#include "game/brewing/MagicType.h"
#include "game/brewing/PotionData.h"
#include "game/label/LabelContent.h"
#include "tests/support/TestWorld.h"

namespace Testing {

// A world with the game's classes, Main with a configuration whose bars grow at 0.5 per
// second, and four magic types W, X, Y and Z, each with an icon sprite ("XIcon"), a label
// picture ("XLabel") and bar colours of its own. Rows are built as content makes them: an
// object with a LabelContent and children Title, Icon (showing the sprite "Empty"),
// Indication, Actual and Marker.
class LabelWorld : public TestWorld {
 protected:
  static constexpr float kFillSpeed = 0.5f;

  LabelWorld() {
    RegisterGameTypes();
    Picture("Empty");
    for (const std::string type : {"W", "X", "Y", "Z"}) {
      Picture(type + "Icon");
      AssetFromJson(R"({"type": "Texture2D", "name": ")" + type + R"(Label"})");
      const float shade = static_cast<float>(type[0] - 'W') / 4.0f;
      const nlohmann::json magic = {{"type", "MagicType"},
                                    {"name", type},
                                    {"title", type + " title"},
                                    {"icon", {{"asset", type + "Icon"}}},
                                    {"label", {{"asset", type + "Label"}}},
                                    {"color", {shade, 0, 0}},
                                    {"colorIndication", {0, shade, 0}}};
      AssetFromJson(magic.dump());
    }
    AssetFromJson(R"({"type": "Variables", "name": "Config", "label": {"fillSpeed": 0.5}})");
    FromJson(
        R"({"name": "Main", "components": [{"type": "Main", "variables": {"asset": "Config"}}]})");
  }

  // A row at local height y, "active" as given; `path` leads to it from the top of the file
  // ("Holder/Label/Top"), and its last name is the row's.
  static nlohmann::json RowJson(const std::string& path, float y, bool active = true) {
    const std::string name = path.substr(path.rfind('/') + 1);
    const auto image = [](const std::string& sprite) {
      nlohmann::json json = {{"type", "Image"}};
      if (!sprite.empty()) json["sprite"] = {{"asset", sprite}};
      return nlohmann::json::array({json});
    };
    const auto part = [&path](const std::string& child) {
      return nlohmann::json{{"object", path + "/" + child}};
    };
    return {{"name", name},
            {"active", active},
            {"position", {0, y, 0}},
            {"components",
             {{{"type", "LabelContent"},
               {"title", part("Title")},
               {"icon", part("Icon")},
               {"indicationFill", part("Indication")},
               {"actualFill", part("Actual")},
               {"activeInPotion", part("Marker")}}}},
            {"children",
             {{{"name", "Title"}, {"components", {{{"type", "TextField"}, {"text", "unset"}}}}},
              {{"name", "Icon"}, {"components", image("Empty")}},
              {{"name", "Indication"}, {"components", image("")}},
              {{"name", "Actual"}, {"components", image("")}},
              {{"name", "Marker"}}}}};
  }

  MagicType& Magic(const std::string& name) {
    return dynamic_cast<MagicType&>(*world.FindAsset(name));
  }
  Engine::Sprite* Sprite(const std::string& name) {
    return dynamic_cast<Engine::Sprite*>(world.FindAsset(name));
  }

  // An ingredient with these effects, in order, on its own object.
  Ingredient& IngredientWith(const std::vector<std::pair<std::string, int>>& effects) {
    nlohmann::json components = nlohmann::json::array({{{"type", "Ingredient"}}});
    for (const auto& [magic, strength] : effects) {
      components.push_back(
          {{"type", "IngredientEffect"}, {"magic", {{"asset", magic}}}, {"strength", strength}});
    }
    const nlohmann::json tree = {{"name", "Ingredient"}, {"components", components}};
    return *FromJson(tree.dump()).GetComponent<Ingredient>();
  }
  // A potion holding these entries, in order.
  PotionData Potion(const std::vector<std::pair<std::string, int>>& effects) {
    PotionData potion;
    if (!effects.empty()) potion.AddIngredient(IngredientWith(effects));
    return potion;
  }

 private:
  void Picture(const std::string& name) {
    AssetFromJson(R"({"type": "Texture2D", "name": ")" + name +
                  R"(Picture", "width": 2, "height": 2})");
    AssetFromJson(R"({"type": "Sprite", "name": ")" + name + R"(", "texture": {"asset": ")" + name +
                  R"(Picture"}})");
  }
};

// What a row shows, read back from its parts.
struct RowView {
  explicit RowView(const Engine::SceneObject& row)
      : content(*row.GetComponent<LabelContent>()),
        title(*Part(row, "Title").GetComponent<Engine::TextField>()),
        icon(*Part(row, "Icon").GetComponent<Engine::Image>()),
        indication(*Part(row, "Indication").GetComponent<Engine::Image>()),
        actual(*Part(row, "Actual").GetComponent<Engine::Image>()),
        marker(Part(row, "Marker")) {}

  static Engine::SceneObject& Part(const Engine::SceneObject& row, const std::string& name) {
    return row.GetTransform().Find(name)->GetSceneObject();
  }

  const LabelContent& content;
  const Engine::TextField& title;
  const Engine::Image& icon;
  const Engine::Image& indication;
  const Engine::Image& actual;
  const Engine::SceneObject& marker;
};

}  // namespace Testing
