#include "engine/core/World.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Behaviour.h"

namespace Engine {

namespace {
// More fixed steps than this in one frame would only fall further behind; the rest of
// the frame's time is dropped instead.
constexpr int kMaxFixedStepsPerFrame = 17;
}  // namespace

std::vector<World*>& World::LiveWorlds() {
  static std::vector<World*> worlds;  // in creation order
  return worlds;
}

uint32_t World::NextNumber() {
  static uint32_t made = 0;
  return ++made;
}

size_t World::CheckedSlot(size_t slot) {
  if (slot == 0) throw std::logic_error("World: a service or instance used before main");
  return slot;
}

void World::NoWorldRunning() {
  throw std::logic_error("World::Current(): no world is running");
}

World::World()
    : number_(NextNumber()),
      routines_(time_),
      templates_(std::make_unique<Scene>("Templates", Scene::Kind::Templates)),
      persistent_(std::make_unique<Scene>("KeptAcrossSceneLoads", Scene::Kind::Persistent)),
      workshop_(std::make_unique<Scene>("Workshop", Scene::Kind::Staging)) {
  LiveWorlds().push_back(this);
  MakeCurrent();
  persistent_->running_ = true;
  loaded_.push_back(std::make_unique<Scene>("Untitled", Scene::Kind::Loaded));
  loaded_.back()->running_ = true;
}

World::~World() {
  World* const wasCurrent = current_;
  MakeCurrent();  // notifications during teardown still reach this world
  routines_.StopAll();
  for (auto& scene : loaded_)
    DestroyAllIn(*scene);
  DestroyAllIn(*persistent_);
  for (auto& scene : staging_)
    DestroyAllIn(*scene);
  DestroyAllIn(*workshop_);
  DestroyAllIn(*templates_);
  assetsByName_.clear();
  assets_.clear();
  // A service's destructor may still look up those made before it, never one already gone.
  while (!worldServices_.empty()) {
    OwnedService last = std::move(worldServices_.back());
    worldServices_.pop_back();
    servicesBySlot_[last.slot] = nullptr;
  }
  // The current world stays current; when that was this one, the newest world left is.
  std::erase(LiveWorlds(), this);
  if (wasCurrent != this) {
    current_ = wasCurrent;
  } else {
    current_ = LiveWorlds().empty() ? nullptr : LiveWorlds().back();
  }
}

void World::Step(float dt) {
  MakeCurrent();  // the facades, routines and deferred destroys of this frame are this world's
  if (!(dt >= 0)) dt = 0;  // negative or NaN frame times would run the clocks backwards
  ++time_.frameCount;
  AdvanceClock(time_.summedUnscaledSeconds, time_.unscaledNow, time_.unscaledDelta, dt);
  AdvanceClock(time_.summedSeconds, time_.now, time_.delta,
               static_cast<double>(dt) * time_.timeScale);

  runner_.RunFirstFrames();
  RunFixedSteps();
  runner_.RunFirstFrames();  // of behaviours enabled during the fixed steps
  runner_.RunUpdates();
  routines_.ResumeDue();
  RunServices(FramePhase::Tweens);
  RunServices(FramePhase::Animation);
  runner_.RunAfterUpdates();
  RunServices(FramePhase::CameraBlend);
  RunServices(FramePhase::Render);
  RunServices(FramePhase::Audio);
  RunServices(FramePhase::Loading);
  RunPendingDestroys();
  input_.EndFrame();
}

void World::AdvanceClock(double& summed, Ticks& clock, Ticks& delta, double seconds) {
  if (seconds > 0) summed += seconds;  // an infinite frame at time scale 0 is no time
  // ToTicks holds the clock at the end of time, and so every timer on it.
  delta = ToTicks(summed) - clock;
  clock += delta;
}

void World::RunFixedSteps() {
  time_.fixedAccumulator += time_.delta;
  int steps = 0;
  while (Reached(time_.fixedAccumulator, time_.fixedDelta)) {
    if (++steps > kMaxFixedStepsPerFrame) {
      time_.fixedAccumulator = 0;
      break;
    }
    time_.fixedAccumulator -= time_.fixedDelta;
    time_.fixedNow += time_.fixedDelta;
    time_.inFixedStep = true;
    runner_.RunFirstFrames();
    runner_.RunPhysicsSteps();
    RunServices(FramePhase::FixedStep);
    time_.inFixedStep = false;
  }
}

void World::RunServices(FramePhase phase) {
  // Services added meanwhile first run in the next pass; removed ones are never called again.
  services_[static_cast<int>(phase)].Run([this](FrameService& service) { service.Run(*this); });
}

void World::AddService(FramePhase phase, FrameService& service) {
  services_[static_cast<int>(phase)].Add(service);
}

void World::RemoveService(FramePhase phase, FrameService& service) {
  services_[static_cast<int>(phase)].Remove(service);
}

Scene& World::ActiveScene() {
  return *loaded_.back();
}
Scene& World::Workshop() {
  return *workshop_;
}

SceneObject& World::CreateSceneObject(std::string name, Transform* parent) {
  Scene& scene = parent ? parent->GetSceneObject().GetScene() : ActiveScene();
  return CreateSceneObjectIn(scene, std::move(name), parent);
}

SceneObject& World::CreateSceneObjectIn(Scene& scene, std::string name, Transform* parent) {
  if (parent && &parent->GetSceneObject().GetScene() != &scene) {
    throw std::logic_error("World::CreateSceneObjectIn(): parent is in another scene");
  }
  auto* object = new SceneObject(*this, scene, std::move(name));
  Transform& transform = object->GetTransform();
  transform.parent_ = parent;
  (parent ? parent->children_ : scene.roots_).push_back(&transform);
  object->RefreshHierarchy();
  return *object;
}

Scene& World::CreateStagingScene(std::string name) {
  staging_.push_back(std::make_unique<Scene>(std::move(name), Scene::Kind::Staging));
  return *staging_.back();
}

void World::StartScene(Scene& scene, bool single) {
  auto it = std::find_if(staging_.begin(), staging_.end(),
                         [&](const std::unique_ptr<Scene>& s) { return s.get() == &scene; });
  if (it == staging_.end()) throw std::logic_error("World::StartScene(): scene is not staged");
  std::unique_ptr<Scene> owned = std::move(*it);
  staging_.erase(it);
  owned->kind_ = Scene::Kind::Loaded;
  // The new scene is the active one before the old ones go, so that objects their
  // notifications create join it (and wake with it) instead of a scene being torn down.
  std::vector<std::unique_ptr<Scene>> old;
  if (single) std::swap(old, loaded_);
  loaded_.push_back(std::move(owned));
  for (auto& s : old)
    DestroyAllIn(*s);
  old.clear();
  scene.running_ = true;
  WakeTrees(scene.roots_);
}

void World::WakeTrees(const std::vector<Transform*>& roots) {
  // Every root is active before the first component wakes, so that what a component looks
  // up while waking sees the whole scene.
  runner_.SyncChanged([&roots](std::vector<Ref<SceneObject>>& changed) {
    for (Transform* root : roots)
      root->GetSceneObject().ComputeActive(changed);
  });
}

void World::MoveToScene(SceneObject& root, Scene& scene) {
  RefuseIfDying(root, "World::MoveToScene()");
  Transform& transform = root.GetTransform();
  if (transform.Parent()) transform.SetParent(nullptr, true);
  if (&root.GetScene() != &scene) {
    EraseFromBack(root.GetScene().roots_, &transform);
    scene.roots_.push_back(&transform);
    root.SetSceneRecursive(scene);
  }
  root.RefreshHierarchy();
}

void World::RefuseIfDying(const SceneObject& object, const char* operation) {
  if (object.dying_) {
    throw std::logic_error(std::string(operation) + ": \"" + object.Name() +
                           "\" is being destroyed");
  }
}

void World::DestroyScene(Scene& scene) {
  DestroyAllIn(scene);
  auto owns = [&](const std::unique_ptr<Scene>& s) { return s.get() == &scene; };
  std::erase_if(loaded_, owns);
  std::erase_if(staging_, owns);
  if (loaded_.empty()) {
    loaded_.push_back(std::make_unique<Scene>("Untitled", Scene::Kind::Loaded));
    loaded_.back()->running_ = true;
  }
}

void World::DestroyAllIn(Scene& scene) {
  // Notifications may add roots meanwhile; they go in a later turn of the loop. A root whose
  // destruction is already under way further up the stack (this teardown started from one
  // of its notifications) is handed to the workshop, so that the scene can go now and that
  // destroy finishes it there.
  while (!scene.roots_.empty()) {
    Transform* last = scene.roots_.back();
    SceneObject& object = last->GetSceneObject();
    if (!object.dying_) {
      DestroySceneObjectNow(object);
      continue;
    }
    scene.roots_.pop_back();
    workshop_->roots_.push_back(last);
    object.SetSceneRecursive(*workshop_);
  }
}

std::vector<SceneObject*> World::RunningRoots() const {
  std::vector<SceneObject*> roots;
  for (const auto& scene : loaded_) {
    for (Transform* root : scene->roots_)
      roots.push_back(&root->GetSceneObject());
  }
  for (Transform* root : persistent_->roots_)
    roots.push_back(&root->GetSceneObject());
  return roots;
}

Asset& World::AddAsset(std::unique_ptr<Asset> asset) {
  if (assetsByName_.count(asset->Name())) {
    throw std::invalid_argument("World::AddAsset(): duplicate asset name \"" + asset->Name() +
                                "\"");
  }
  Asset& added = *asset;
  added.world_ = this;
  assetsByName_[added.Name()] = &added;
  assets_.push_back(std::move(asset));
  return added;
}

void World::WithdrawLastAsset(const Asset& asset) {
  if (assets_.empty() || assets_.back().get() != &asset) {
    throw std::logic_error("World::WithdrawLastAsset(): \"" + asset.Name() +
                           "\" is not the asset added last");
  }
  assetsByName_.erase(asset.Name());
  assets_.pop_back();
}

Asset* World::FindAsset(const std::string& name) const {
  auto it = assetsByName_.find(name);
  return it == assetsByName_.end() ? nullptr : it->second;
}

void World::DestroyLater(Object& object) {
  pendingDestroys_.push_back(object.Handle());
}

void World::RunPendingDestroys() {
  while (!pendingDestroys_.empty()) {
    std::swap(pendingDestroys_, destroying_);
    for (ObjectHandle handle : destroying_) {
      // A refused destroy (a transform, an asset) is logged; the frame still ends.
      if (Object* object = ObjectTable::Lookup(handle)) {
        GuardedCall([&] { object->DestroyImmediately(); });
      }
    }
    destroying_.clear();
  }
}

void World::DestroySceneObjectNow(SceneObject& object) {
  if (object.dying_) return;
  for (SceneObject* member : object.Hierarchy())
    member->dying_ = true;
  runner_.RetireTree(object);
  EraseFromBack(object.GetTransform().SiblingList(), &object.GetTransform());
  object.transform_->parent_ = nullptr;
  object.transform_->Moved();  // what its destructors read is its pose at the top
  DeleteTree(object);
}

void World::EraseFromBack(std::vector<Transform*>& list, Transform* transform) {
  // Trees are mostly destroyed from the back of their list (teardown goes backwards), so
  // searching from there keeps tearing down a scene linear.
  auto found = std::find(list.rbegin(), list.rend(), transform);
  if (found != list.rend()) list.erase(std::next(found).base());
}

void World::DeleteTree(SceneObject& object) {
  // Refs read as empty before any destructor of the tree runs.
  for (SceneObject* member : object.Hierarchy()) {
    for (const auto& component : member->components_)
      component->ReleaseHandle();
    member->ReleaseHandle();
  }
  delete &object;
}

void World::DestroyComponentNow(Component& component) {
  if (dynamic_cast<Transform*>(&component)) {
    throw std::logic_error("World::DestroyComponentNow(): a transform goes with its object");
  }
  if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) runner_.Retire(*behaviour);
  component.ReleaseHandle();
  component.GetSceneObject().RemoveComponent(component);
}

}  // namespace Engine
