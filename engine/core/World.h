#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/ApplicationSettings.h"
#include "engine/core/Asset.h"
#include "engine/core/BehaviourRunner.h"
#include "engine/core/FrameService.h"
#include "engine/core/InputState.h"
#include "engine/core/RandomGenerator.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/RunList.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/ScreenSize.h"
#include "engine/core/TimeState.h"
#include "engine/core/WorldService.h"

namespace Engine {

class Asset;
class SceneObject;
class Transform;

// Owns the scenes and their objects, the loaded assets and the services, and runs frames.
// Exactly one world is current at a time; the static facades (Time, Input, ...) reach it.
// Its public part is what game code uses; the engine's loaders and services reach the rest
// (staging scenes, the workshop, immediate destroys, the runner) through WorldInternals.
class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The current world; std::logic_error when there is none.
  static World& Current();
  static World* CurrentOrNull();
  void MakeCurrent();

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

  static World*& CurrentSlot();
  static std::vector<World*>& LiveWorlds();
  std::vector<SceneObject*> RunningRoots() const;
  std::unordered_map<std::string, Asset*> assetsByName_;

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
  std::unordered_map<std::type_index, WorldService*> servicesByType_;
  std::vector<std::unique_ptr<WorldService>> worldServices_;  // in creation order
  RunList<FrameService> services_[static_cast<int>(FramePhase::Count)];
  std::vector<ObjectHandle> pendingDestroys_;
  std::vector<ObjectHandle> destroying_;
};

template <class S>
S& World::Service() {
  static_assert(std::is_base_of_v<WorldService, S>);
  auto it = servicesByType_.find(typeid(S));
  if (it != servicesByType_.end()) return static_cast<S&>(*it->second);
  auto service = std::make_unique<S>(*this);
  S& created = *service;
  servicesByType_.emplace(typeid(S), service.get());
  worldServices_.push_back(std::move(service));
  return created;
}

template <class S>
S* World::FindService() const {
  auto it = servicesByType_.find(typeid(S));
  return it == servicesByType_.end() ? nullptr : static_cast<S*>(it->second);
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
