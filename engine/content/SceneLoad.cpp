/*
 * Copies a prototype's trees into a staging scene, then starts it. The constructor queues the
 * roots and joins the Loading phase; Run in slices, or Finish at once, drives the copier until
 * Start.
 */
#include "engine/content/SceneLoad.h"

#include "engine/content/ContentStore.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/core/WorldInternals.h"

namespace Engine {

SceneLoad::SceneLoad(World& world, Scene& prototype, bool single)
    : world_(world),
      staging_(WorldInternals::CreateStagingScene(world, prototype.Name())),
      name_(prototype.Name()),
      copier_(world, staging_),
      single_(single) {
  for (Transform* root : prototype.Roots())
    copier_.Add(root->GetSceneObject());
  world_.AddService(FramePhase::Loading, *this);
}

SceneLoad::~SceneLoad() {
  // The load may outlive its world, so world_ is used only while it is still the current one.
  if (World* world = World::CurrentOrNull(); world == &world_ && !done_) {
    world_.RemoveService(FramePhase::Loading, *this);
    WorldInternals::DestroyScene(world_, staging_);
  }
}

// With 84 units queued and all done, this gives 84 / (84 + 16) = 0.84 until Start.
float SceneLoad::Progress() const {
  if (done_) return 1.0f;
  // The last share stands for starting the scene, as much as making one bare object.
  return static_cast<float>(copier_.WorkDone()) /
         static_cast<float>(copier_.TotalWork() + LoadWork::kObject);
}

void SceneLoad::Run(World&) {
  if (done_) return;
  lastFrameWork_ = copier_.Work(world_.Service<ContentStore>().LoadBudget());
  if (copier_.IsDone()) Start();
}

void SceneLoad::Finish() {
  if (done_) return;
  copier_.Finish();
  Start();
}

void SceneLoad::Start() {
  // Set first, so a call to Finish or Run from code woken below returns at once.
  done_ = true;
  world_.RemoveService(FramePhase::Loading, *this);
  WorldInternals::StartScene(world_, staging_, single_);
}

}  // namespace Engine
