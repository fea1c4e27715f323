#include "engine/content/SceneLoad.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/core/WorldInternals.h"

namespace Engine {

SceneLoad::SceneLoad(World& world, Scene& prototype, bool single, size_t objectsPerFrame)
    : world_(world),
      staging_(WorldInternals::CreateStagingScene(world, prototype.Name())),
      name_(prototype.Name()),
      copier_(world, staging_),
      single_(single),
      objectsPerFrame_(objectsPerFrame < 1 ? 1 : objectsPerFrame) {
  for (Transform* root : prototype.Roots())
    copier_.Add(root->GetSceneObject());
  world_.AddService(FramePhase::Loading, *this);
}

SceneLoad::~SceneLoad() {
  if (World* world = World::CurrentOrNull(); world == &world_ && !done_) {
    world_.RemoveService(FramePhase::Loading, *this);
    WorldInternals::DestroyScene(world_, staging_);
  }
}

float SceneLoad::Progress() const {
  if (done_) return 1.0f;
  // The last share stands for copying the fields and starting the scene.
  return static_cast<float>(copier_.Made()) / static_cast<float>(copier_.Total() + 1);
}

void SceneLoad::Run(World&) {
  if (!done_ && copier_.MakeObjects(objectsPerFrame_)) Finish();
}

void SceneLoad::Finish() {
  if (done_) return;
  copier_.MakeObjects(copier_.Total());
  copier_.CopyFields();
  done_ = true;
  world_.RemoveService(FramePhase::Loading, *this);
  WorldInternals::StartScene(world_, staging_, single_);
}

}  // namespace Engine
