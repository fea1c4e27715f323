#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/ApplicationSettings.h"
#include "engine/core/Asset.h"
#include "engine/core/BehaviourRunner.h"
#include "engine/core/FrameService.h"
#include "engine/core/InputState.h"
#include "engine/core/ObjectTable.h"
#include "engine/core/RandomGenerator.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/RunList.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/ScreenSize.h"
#include "engine/core/TimeState.h"
#include "engine/core/TypeSlots.h"
#include "engine/core/WorldService.h"

namespace Engine {

class Asset;
class SceneObject;
class Transform;

// Owns the scenes and their objects, the loaded assets and the services, and runs frames.
// Exactly one world is current at a time; the static facades (Time, Input, ...) reach it.
// Its public part is what game code uses; the engine's loaders and services reach the rest
// (staging scenes, the workshop, immediate destroys, the runner) through WorldInternals.
//
// Everything a game holds lives in its world: its services (the event bus among them), the
// instance of each singleton class, its counters. Worlds side by side in one program (a
// test beside a game, a replay watched while it is played) share none of it. What the
// program holds once for every world, and why, is this:
// - the type registry (filled once, by the first start of a program) and the numbering of
//   types (TypeSlots): they describe the program's classes, the same in every world;
// - the object table: handles name objects across worlds, so that a reference kept from one
//   world reads as empty in another instead of finding its object;
// - the live worlds, the current one, and the number each world is given when it is made:
//   the facades read "the current world" there, and a tween handle tells its world by it;
// - the log sink: where messages go is the program's choice, whichever world logs;
// - the chosen culture (the user's language, its collation and plural rules): it is the
//   user's, read once from the system;
// - the browser's frame loop: a page runs one main loop, whatever it drives.
class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The current world; std::logic_error when there is none. Inline, so that a facade (the
  // central bus's raise) costs no call to reach its world.
  static World& Current() {
    if (!current_) [[unlikely]] NoWorldRunning();
    return *current_;
  }
  static World* CurrentOrNull() { return current_; }
  void MakeCurrent() { current_ = this; }
  // Tells this world from every other the program made, those gone included.
  uint32_t Number() const { return number_; }

  // Runs one frame of dt seconds of real time (see FramePhase for the order).
  void Step(float dt);

  // A new scene object at the top of the active scene, or as the last child of `parent`.
  SceneObject& CreateSceneObject(std::string name, Transform* parent = nullptr);

  // The scene new objects go to: the last loaded scene, or an empty one made at start.
  Scene& ActiveScene();
  Scene& PersistentScene() { return *persistent_; }
  const std::vector<std::unique_ptr<Scene>>& LoadedScenes() const { return loaded_; }

  // Assets live as long as the world; their names are unique.
  Asset& AddAsset(std::unique_ptr<Asset> asset);
  Asset* FindAsset(const std::string& name) const;
  // Takes back the asset added last, which nothing may refer to yet: a load that was refused
  // leaves no half-read asset behind to be found. Throws std::logic_error for any other.
  void WithdrawLastAsset(const Asset& asset);
  const std::vector<std::unique_ptr<Asset>>& Assets() const { return assets_; }

  // Components of class T on active scene objects of the loaded scenes (those kept across
  // scene loads included), in scene order and hierarchy order.
  template <class T>
  std::vector<T*> FindAll() const;
  // The same, then every loaded asset that is a T.
  template <class T>
  std::vector<T*> FindAllLoaded() const;

  // The world's service of class S, created on first use.
  template <class S>
  S& Service();
  // The service of class S if it was created, or nullptr.
  template <class S>
  S* FindService() const;

  // The world's instance of class T (a singleton's), or nullptr when none was set or it
  // was destroyed since.
  template <class T>
  T* FindInstance() const;
  // Makes `instance` the world's instance of class T.
  template <class T>
  void SetInstance(T& instance);

  // How many of the world's assets were freed: what keeps a pointer to an asset between
  // frames checks that none was freed since before it uses the pointer again.
  uint64_t AssetsFreed() const { return assetsFreed_; }

  void AddService(FramePhase phase, FrameService& service);
  void RemoveService(FramePhase phase, FrameService& service);

  TimeState& GetTime() { return time_; }
  InputState& GetInput() { return input_; }
  // The state the static facades Random, Screen and Application read.
  RandomGenerator& SharedRandom() { return random_; }
  ScreenSize& GetScreen() { return screen_; }
  ApplicationSettings& AppSettings() { return application_; }

 private:
  // The plumbing of loaders and services, reached through WorldInternals.
  friend class WorldInternals;
  // The same in a given scene; objects of a scene that is not running do not wake.
  SceneObject& CreateSceneObjectIn(Scene& scene, std::string name, Transform* parent = nullptr);
  Scene& TemplateStore() { return *templates_; }
  // Makes a scene that does not run until StartScene; nothing in it wakes before.
  Scene& CreateStagingScene(std::string name);
  // Runs a staged scene: every object in it becomes active, then wakes, in hierarchy order.
  // With `single`, every scene loaded before is destroyed first (objects kept across scene
  // loads survive); objects made meanwhile join the new scene.
  void StartScene(Scene& scene, bool single);
  void DestroyScene(Scene& scene);
  // Moves a tree to the top of another scene; it wakes if that scene is running.
  // std::logic_error for a tree that is being destroyed.
  void MoveToScene(SceneObject& root, Scene& scene);
  // std::logic_error("<operation>: ...") when the object's destruction has begun: it has
  // heard its last notifications and can no longer move.
  static void RefuseIfDying(const SceneObject& object, const char* operation);
  // Where instances are put together before they join a scene.
  Scene& Workshop();
  // Destroys at the end of the current frame.
  void DestroyLater(Object& object);
  void DestroySceneObjectNow(SceneObject& object);
  void DestroyComponentNow(Component& component);
  BehaviourRunner& Runner() { return runner_; }
  RoutineScheduler& Routines() { return routines_; }

  // Adds a frame of `seconds` to `summed`, sets `clock` to the sum in ticks and `delta` to
  // the frame's share of it.
  static void AdvanceClock(double& summed, Ticks& clock, Ticks& delta, double seconds);
  void RunFixedSteps();
  void RunServices(FramePhase phase);
  void RunPendingDestroys();
  void DeleteTree(SceneObject& object);
  void DestroyAllIn(Scene& scene);
  void WakeTrees(const std::vector<Transform*>& roots);
  static void EraseFromBack(std::vector<Transform*>& list, Transform* transform);

  [[noreturn]] static void NoWorldRunning();
  static std::vector<World*>& LiveWorlds();
  static uint32_t NextNumber();
  void NoteAssetFreed() { ++assetsFreed_; }
  // Services are numbered apart from other types, so the table holds services only.
  template <class S>
  static size_t ServiceSlot() {
    return TypeSlots<WorldService>::Of<S>();
  }
  template <class T>
  static size_t InstanceSlot() {
    return TypeSlots<World>::Of<T>();
  }
  // The slot a table entry is stored under; std::logic_error for 0, a type not numbered
  // yet because the program has not finished starting.
  static size_t CheckedSlot(size_t slot);
  std::vector<SceneObject*> RunningRoots() const;
  std::unordered_map<std::string, Asset*> assetsByName_;

  static inline World* current_ = nullptr;
  const uint32_t number_;
  uint64_t assetsFreed_ = 0;
  TimeState time_;
  InputState input_;
  RandomGenerator random_{0x5EED};
  ScreenSize screen_;
  ApplicationSettings application_;
  BehaviourRunner runner_;
  RoutineScheduler routines_;
  std::unique_ptr<Scene> templates_;
  std::unique_ptr<Scene> persistent_;
  std::unique_ptr<Scene> workshop_;
  std::vector<std::unique_ptr<Scene>> loaded_;
  std::vector<std::unique_ptr<Scene>> staging_;
  std::vector<std::unique_ptr<Asset>> assets_;
  std::vector<WorldService*> servicesBySlot_;  // by ServiceSlot, null where none was made
  struct OwnedService {
    size_t slot;
    std::unique_ptr<WorldService> service;
  };
  std::vector<OwnedService> worldServices_;  // in creation order
  std::vector<ObjectHandle> instancesBySlot_;  // by InstanceSlot
  RunList<FrameService> services_[static_cast<int>(FramePhase::Count)];
  std::vector<ObjectHandle> pendingDestroys_;
  std::vector<ObjectHandle> destroying_;
};

template <class S>
S& World::Service() {
  static_assert(std::is_base_of_v<WorldService, S>);
  if (S* found = FindService<S>()) return *found;
  const size_t slot = CheckedSlot(ServiceSlot<S>());
  auto service = std::make_unique<S>(*this);
  S& created = *service;
  if (slot >= servicesBySlot_.size()) servicesBySlot_.resize(slot + 1, nullptr);
  servicesBySlot_[slot] = &created;
  worldServices_.push_back(OwnedService{slot, std::move(service)});
  return created;
}

template <class S>
S* World::FindService() const {
  const size_t slot = ServiceSlot<S>();
  return slot < servicesBySlot_.size() ? static_cast<S*>(servicesBySlot_[slot]) : nullptr;
}

template <class T>
T* World::FindInstance() const {
  const size_t slot = InstanceSlot<T>();
  if (slot >= instancesBySlot_.size()) return nullptr;
  return static_cast<T*>(ObjectTable::Lookup(instancesBySlot_[slot]));
}

template <class T>
void World::SetInstance(T& instance) {
  static_assert(std::is_base_of_v<Object, T>);
  const size_t slot = CheckedSlot(InstanceSlot<T>());
  if (slot >= instancesBySlot_.size()) instancesBySlot_.resize(slot + 1);
  instancesBySlot_[slot] = instance.Handle();
}

template <class T>
std::vector<T*> World::FindAll() const {
  std::vector<T*> found;
  for (SceneObject* root : RunningRoots()) {
    std::vector<T*> inTree = root->GetComponentsInChildren<T>(false);
    found.insert(found.end(), inTree.begin(), inTree.end());
  }
  return found;
}

template <class T>
std::vector<T*> World::FindAllLoaded() const {
  std::vector<T*> found;
  if constexpr (std::is_base_of_v<Component, T>) found = FindAll<T>();
  for (const auto& asset : assets_) {
    if (T* match = dynamic_cast<T*>(asset.get())) found.push_back(match);
  }
  return found;
}

}  // namespace Engine
