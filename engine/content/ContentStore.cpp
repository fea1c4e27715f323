#include "engine/content/ContentStore.h"

#include <algorithm>

#include "engine/content/SceneLoad.h"
#include "engine/core/SceneObject.h"

namespace Engine {

void ContentStore::AddTemplate(const std::string& name, SceneObject& root) {
  templates_[name] = Ref<SceneObject>(root);
}

SceneObject* ContentStore::FindTemplate(const std::string& name) const {
  auto it = templates_.find(name);
  return it == templates_.end() ? nullptr : it->second.Get();
}

void ContentStore::AddScene(const std::string& name, Scene& prototype) {
  scenes_[name] = &prototype;
}

Scene* ContentStore::FindScene(const std::string& name) const {
  auto it = scenes_.find(name);
  return it == scenes_.end() ? nullptr : it->second;
}

void ContentStore::KeepLoad(std::shared_ptr<SceneLoad> load) {
  std::erase_if(loads_, [](const std::shared_ptr<SceneLoad>& l) { return l->IsDone(); });
  loads_.push_back(std::move(load));
}

bool ContentStore::ClaimTextureBytes(uint64_t bytes) {
  if (bytes > kMaxTextureBytes - textureBytes_) return false;
  textureBytes_ += bytes;
  return true;
}

}  // namespace Engine
