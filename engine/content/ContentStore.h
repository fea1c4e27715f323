#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/content/LoadWork.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldService.h"

namespace Engine {

class ReadContext;
class Scene;
class SceneLoad;
class SceneObject;
class World;

// What the content loader made for a world: the templates by name, and each scene as a
// prototype that loading a scene copies (World::Service<ContentStore>()).
class ContentStore : public WorldService {
 public:
  // The most bytes the meshes, sounds and textures of the content may hold together.
  static constexpr uint64_t kMaxContentBytes = 256u * 1024u * 1024u;

  explicit ContentStore(World&) {}

  void AddTemplate(const std::string& name, SceneObject& root);
  SceneObject* FindTemplate(const std::string& name) const;
  void AddScene(const std::string& name, Scene& prototype);
  Scene* FindScene(const std::string& name) const;
  // Where files that content names (pictures) are looked up: the folder the content was
  // loaded from (ContentLoader::LoadFolder), the working directory until then.
  const std::filesystem::path& Folder() const { return folder_; }
  void SetFolder(std::filesystem::path folder) { folder_ = std::move(folder); }
  // The full path of a file that content of `world` names relative to its content folder
  // (the working directory for no world, or before the folder is set); std::runtime_error
  // for a name that leaves the content folder.
  static std::filesystem::path FilePath(const World* world, const std::string& file);
  // Counts `bytes` that an asset of `world`'s content is about to hold against
  // kMaxContentBytes, before it allocates them; when they would pass it, reports that to
  // `context` (at its path) and returns false, nothing counted. Without a world, nothing is
  // counted and it returns true.
  static bool ClaimMemory(World* world, uint64_t bytes, const ReadContext& context);
  // Keeps a running background load alive until the next load starts.
  void KeepLoad(std::shared_ptr<SceneLoad> load);
  // The work a background load of this world does per frame, in LoadWork units (at least 1).
  uint64_t LoadBudget() const { return loadBudget_; }
  void SetLoadBudget(uint64_t units) { loadBudget_ = units < 1 ? 1 : units; }

 private:
  std::unordered_map<std::string, Ref<SceneObject>> templates_;
  std::unordered_map<std::string, Scene*> scenes_;
  std::vector<std::shared_ptr<SceneLoad>> loads_;
  std::filesystem::path folder_ = ".";
  uint64_t loadBudget_ = LoadWork::kDefaultBudget;
  uint64_t contentBytes_ = 0;
};

}  // namespace Engine
