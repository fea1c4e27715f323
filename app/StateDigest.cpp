/*
 * Folds a running world into one 64-bit number by feeding a single Fnv64 in a fixed order: clocks,
 * random generator, persistent scene, loaded scenes, then the current level. The helpers share
 * that hash by reference. The result depends on the order of the values, so moving, adding or
 * dropping one changes the digest, and digests compare only between runs of the same code.
 */
#include "app/StateDigest.h"

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/replay/Fnv64.h"
#include "game/autoplay/ShopView.h"
#include "game/brewing/MagicType.h"
#include "game/flow/Level.h"

namespace {

void AddVector(Engine::Fnv64& hash, const Engine::Vector3& v) {
  hash.AddFloat(v.x);
  hash.AddFloat(v.y);
  hash.AddFloat(v.z);
}

void AddScene(Engine::Fnv64& hash, const Engine::Scene& scene) {
  hash.Add(scene.Name());
  for (Engine::Transform* root : scene.Roots()) {
    for (Engine::SceneObject* object : root->GetSceneObject().Hierarchy()) {
      const Engine::Transform& transform = object->GetTransform();
      // The object's own flag goes in, not whether its parents are active too.
      hash.AddNumber(object->ActiveSelf());
      AddVector(hash, transform.LocalPosition());
      const Engine::Quaternion rotation = transform.LocalRotation();
      hash.AddFloat(rotation.w);
      AddVector(hash, Engine::Vector3(rotation.x, rotation.y, rotation.z));
      AddVector(hash, transform.LocalScale());
    }
  }
}

// The phase and what is in the cauldron, once a level plays.
void AddPlay(Engine::Fnv64& hash) {
  ShopView view;
  // With no shop to attach to, the digest ends with the scenes.
  if (!view.Attach()) return;
  hash.AddNumber(static_cast<uint64_t>(view.Phase()));
  const Level* level = view.CurrentLevel();
  if (!level) return;
  // Only the number of ingredients is hashed, not which ones they are.
  hash.AddNumber(level->IngredientsAdded().size());
  for (const PotionEffect& effect : level->Potion().Effects()) {
    // An effect may have no magic; it then goes in under an empty name instead of being
    // dereferenced.
    hash.Add(effect.magic ? effect.magic->Name() : "");
    hash.AddNumber(static_cast<uint64_t>(effect.strength));
  }
}

}  // namespace

uint64_t StateDigest::Of(Engine::World& world) {
  Engine::Fnv64 hash;
  const Engine::TimeState& time = world.GetTime();
  hash.AddNumber(static_cast<uint64_t>(time.frameCount));
  hash.AddNumber(static_cast<uint64_t>(time.now));
  hash.AddNumber(static_cast<uint64_t>(time.unscaledNow));
  // The generator's state, read through a copy: the next number it would give.
  Engine::RandomGenerator random = world.SharedRandom();
  hash.AddNumber(random.NextUInt());
  AddScene(hash, world.PersistentScene());
  for (const auto& scene : world.LoadedScenes())
    AddScene(hash, *scene);
  AddPlay(hash);
  return hash.Value();
}
