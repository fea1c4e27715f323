#pragma once

#include <string>
#include <utility>

#include "engine/core/World.h"

namespace Engine {

// The world's plumbing, for the engine's own loaders, services and tests: scenes staged
// apart and started, the workshop where instances are put together, the template store,
// destroying at once, and the behaviour runner and routine scheduler. Game code has no use
// for it: World's public part is what it calls.
class WorldInternals {
 public:
  // A new scene object in a given scene; objects of a scene that is not running do not wake.
  static SceneObject& CreateSceneObjectIn(World& world, Scene& scene, std::string name,
                                          Transform* parent = nullptr) {
    return world.CreateSceneObjectIn(scene, std::move(name), parent);
  }
  static Scene& TemplateStore(World& world) { return world.TemplateStore(); }
  // A scene that does not run until StartScene; nothing in it wakes before.
  static Scene& CreateStagingScene(World& world, std::string name) {
    return world.CreateStagingScene(std::move(name));
  }
  static void StartScene(World& world, Scene& scene, bool single) {
    world.StartScene(scene, single);
  }
  static void DestroyScene(World& world, Scene& scene) { world.DestroyScene(scene); }
  static void MoveToScene(World& world, SceneObject& root, Scene& scene) {
    world.MoveToScene(root, scene);
  }
  static void RefuseIfDying(const SceneObject& object, const char* operation) {
    World::RefuseIfDying(object, operation);
  }
  static Scene& Workshop(World& world) { return world.Workshop(); }
  static void DestroyLater(World& world, Object& object) { world.DestroyLater(object); }
  static void DestroySceneObjectNow(World& world, SceneObject& object) {
    world.DestroySceneObjectNow(object);
  }
  static void DestroyComponentNow(World& world, Component& component) {
    world.DestroyComponentNow(component);
  }
  static BehaviourRunner& Runner(World& world) { return world.Runner(); }
  static RoutineScheduler& Routines(World& world) { return world.Routines(); }
  static void NoteAssetFreed(World& world) { world.NoteAssetFreed(); }
};

}  // namespace Engine
