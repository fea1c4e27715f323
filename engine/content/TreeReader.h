#pragma once

#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

#include "engine/content/ReadContext.h"
#include "engine/core/Ref.h"

namespace Engine {

class ContentStore;
class Scene;
class SceneObject;
class Transform;
class World;

// Builds object trees from content JSON into a scene that is not running, so nothing wakes
// while references are still unresolved:
//   {"name": "Flask", "layer": 9, "active": true, "position": [0, 1, 0], "rotation": [0, 90, 0],
//    "scale": [1, 1, 1], "components": [{"type": "Flask", "size": 3}], "children": [...]}
class TreeReader {
 public:
  static SceneObject* Read(World& world, Scene& scene, const nlohmann::json& tree,
                           ReadContext& context, Transform* parent = nullptr);

 private:
  static void ReadPose(SceneObject& object, const nlohmann::json& tree, ReadContext& context);
  static void ReadComponents(SceneObject& object, const nlohmann::json& components,
                             ReadContext& context);
};

// Resolves the references of one file: objects by path among the file's trees (from the
// top, "Root/Child"; in a file of one tree also from its root, "Child"), templates and
// assets by name.
class FileResolver : public ReferenceResolver {
 public:
  FileResolver(World& world, std::vector<Ref<SceneObject>> roots);
  SceneObject* FindObject(std::string_view path) const override;
  SceneObject* FindTemplate(std::string_view name) const override;
  Asset* FindAsset(std::string_view name) const override;

 private:
  World& world_;
  std::vector<Ref<SceneObject>> roots_;
};

}  // namespace Engine
