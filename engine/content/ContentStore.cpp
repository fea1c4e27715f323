/*
 * Holds what content loading made for one world, by name, and answers two questions for assets:
 * where a named file lies, and whether their data still fits the shared memory limit. FilePath and
 * ClaimMemory are static and look up the world's store themselves, so they also work without a
 * world.
 */
#include "engine/content/ContentStore.h"

#include <algorithm>
#include <stdexcept>

#include "engine/content/ReadContext.h"
#include "engine/content/SceneLoad.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace Engine {

std::filesystem::path ContentStore::FilePath(const World* world, const std::string& file) {
  const std::filesystem::path relative = std::filesystem::path(file).lexically_normal();
  // Normalizing first exposes hidden climbs: "a/../../b.png" becomes "../b.png" and is refused,
  // while "a/../b.png" becomes "b.png" and passes. The root name test catches Windows paths such
  // as "C:b.png", which are not absolute.
  if (relative.is_absolute() || relative.has_root_name() ||
      (!relative.empty() && *relative.begin() == "..")) {
    throw std::runtime_error("the file \"" + file + "\" is not inside the content folder");
  }
  const ContentStore* content = world ? world->FindService<ContentStore>() : nullptr;
  return content ? content->Folder() / relative : relative;
}

void ContentStore::AddTemplate(const std::string& name, SceneObject& root) {
  templates_[name] = Ref<SceneObject>(root);
}

SceneObject* ContentStore::FindTemplate(const std::string& name) const {
  auto it = templates_.find(name);
  return it == templates_.end() ? nullptr : it->second.Get();
}

void ContentStore::AddScene(const std::string& name, Scene& prototype) {
  // Only the pointer is kept, so the prototype must outlive its entry.
  scenes_[name] = &prototype;
}

Scene* ContentStore::FindScene(const std::string& name) const {
  auto it = scenes_.find(name);
  return it == scenes_.end() ? nullptr : it->second;
}

void ContentStore::KeepLoad(std::shared_ptr<SceneLoad> load) {
  // Finished loads are dropped here and not when they finish, so the last one stays until the next
  // call.
  std::erase_if(loads_, [](const std::shared_ptr<SceneLoad>& l) { return l->IsDone(); });
  loads_.push_back(std::move(load));
}

bool ContentStore::ClaimMemory(World* world, uint64_t bytes, const ReadContext& context) {
  if (!world) return true;
  ContentStore& content = world->Service<ContentStore>();
  // Subtracting avoids the overflow that adding a huge `bytes` could cause, and cannot wrap
  // because the total never passes the limit. With 200 MiB counted, 56 MiB more is accepted and
  // one byte beyond that is refused.
  if (bytes > kMaxContentBytes - content.contentBytes_) {
    context.Error("the meshes, sounds and textures of the content would hold more than " +
                  std::to_string(kMaxContentBytes) + " bytes in all");
    return false;
  }
  content.contentBytes_ += bytes;
  return true;
}

}  // namespace Engine
