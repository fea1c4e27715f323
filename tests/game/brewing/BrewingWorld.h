#pragma once

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "base/events/CentralBus.h"
#include "engine/content/ClassBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/Events.h"
#include "game/GameTypes.h"
#include "game/brewing/Flask.h"
#include "game/brewing/Ingredient.h"
#include "game/brewing/MagicType.h"
#include "tests/support/TestWorld.h"

namespace Testing {

using Strings = std::vector<std::string>;

// Writes "detected:Name", "lost:Name" and "added:Name" for the cauldron events content binds
// to it.
class CauldronRecorder : public Engine::Behaviour {
 public:
  static Strings*& Target() {
    static Strings* target = nullptr;
    return target;
  }
  void Detected(Engine::Ref<Ingredient> ingredient) { Note("detected:", ingredient); }
  void Lost(Engine::Ref<Ingredient> ingredient) { Note("lost:", ingredient); }
  void Added(Engine::Ref<Ingredient> ingredient) { Note("added:", ingredient); }

  using Super = Engine::Behaviour;
  static void Reflect(Engine::ClassBuilder<CauldronRecorder>& c) {
    c.Method("Detected", &CauldronRecorder::Detected)
        .Method("Lost", &CauldronRecorder::Lost)
        .Method("Added", &CauldronRecorder::Added);
  }

 private:
  static void Note(const char* what, const Engine::Ref<Ingredient>& ingredient) {
    if (Target()) Target()->push_back(what + ingredient->Name());
  }
};

// Writes "picked up:Name", "dropped:Name" and "flask picked:Name" for the bus events of
// brewing, for as long as it lives.
class BrewingBusLog {
 public:
  BrewingBusLog() {
    Bus::Subscribe(Engine::Callback<PickedUp&>(this, &BrewingBusLog::Hear), 0);
    Bus::Subscribe(Engine::Callback<Dropped&>(this, &BrewingBusLog::Hear), 0);
    Bus::Subscribe(Engine::Callback<FlaskPicked&>(this, &BrewingBusLog::Hear), 0);
  }
  ~BrewingBusLog() {
    Bus::Unsubscribe(Engine::Callback<PickedUp&>(this, &BrewingBusLog::Hear), 0);
    Bus::Unsubscribe(Engine::Callback<Dropped&>(this, &BrewingBusLog::Hear), 0);
    Bus::Unsubscribe(Engine::Callback<FlaskPicked&>(this, &BrewingBusLog::Hear), 0);
  }
  BrewingBusLog(const BrewingBusLog&) = delete;
  BrewingBusLog& operator=(const BrewingBusLog&) = delete;

  Strings events;

 private:
  using Bus = Tavik::Events::CentralBus;
  using PickedUp = Tavik::Events::IngredientPickedUp;
  using Dropped = Tavik::Events::IngredientDropped;
  using FlaskPicked = Tavik::Events::FlaskPicked;

  void Hear(PickedUp& e) { events.push_back("picked up:" + e.ingredient->Name()); }
  void Hear(Dropped& e) { events.push_back("dropped:" + e.ingredient->Name()); }
  void Hear(FlaskPicked& e) { events.push_back("flask picked:" + e.flask->Name()); }
};

// One effect of an ingredient a test builds.
struct EffectSpec {
  std::string magic;
  int strength;
  bool onInactiveChild = false;
};

// A world with the game's classes, three magic types X, Y and Z (with label pictures
// XLabel, YLabel, ZLabel), and builders for the brewing objects as content makes them.
//
// The cauldron stands at the origin: its trigger volume on layer 16 is 2 x 1 x 2 with its top
// at y = 0.5, the sensor above it spans y 0.5 to 2.5 and detects layer 10, the ingredients'.
class BrewingWorld : public TestWorld {
 protected:
  static constexpr float kStep = 0.02f;
  static constexpr float kCauldronTop = 0.5f;

  BrewingWorld() {
    RegisterGameTypes();
    Engine::RegisterClass<CauldronRecorder>();
    CauldronRecorder::Target() = &reports;
    for (const char* name : {"X", "Y", "Z"}) {
      const std::string type(name);
      AssetFromJson(R"({"type": "Texture2D", "name": ")" + type +
                    R"(Label", "width": 2, "height": 2})");
      AssetFromJson(R"({"type": "MagicType", "name": ")" + type + R"(", "title": ")" + type +
                    R"(", "label": {"asset": ")" + type + R"(Label"}})");
    }
  }
  ~BrewingWorld() override { CauldronRecorder::Target() = nullptr; }

  // Runs exactly `steps` fixed physics steps.
  void StepPhysics(int steps = 1) { Step(steps, kStep); }

  MagicType& Magic(const std::string& name) {
    return dynamic_cast<MagicType&>(*world.FindAsset(name));
  }

  // The cauldron, with its events bound to a recorder on it and its sensor bound to it.
  Engine::SceneObject& Cauldron() {
    AssetFromJson(R"({"type": "AnimatorController", "name": "CauldronAnimator",
        "parameters": [{"name": "Splash", "type": "Trigger"}],
        "states": [{"name": "Still"}, {"name": "Splashing"}],
        "transitions": [{"fromAnyState": true, "to": "Splashing", "trigger": "Splash"}]})");
    return FromJson(R"({"name": "Cauldron", "layer": 16, "components": [
        {"type": "BoxCollider", "size": [2, 1, 2], "isTrigger": true},
        {"type": "AnimationController", "controller": {"asset": "CauldronAnimator"}},
        {"type": "CauldronRecorder"},
        {"type": "Cauldron", "shine": {"object": "Cauldron/Shine"},
         "animator": {"object": "Cauldron"},
         "onIngredientDetected": [{"target": "Cauldron", "call": "CauldronRecorder.Detected"}],
         "onIngredientLostDetection": [{"target": "Cauldron", "call": "CauldronRecorder.Lost"}],
         "onIngredientAdded": [{"target": "Cauldron", "call": "CauldronRecorder.Added"}]}],
      "children": [
        {"name": "Shine", "components": [{"type": "MeshRenderer"}]},
        {"name": "Sensor", "position": [0, 1.5, 0], "components": [
          {"type": "BoxCollider", "size": [2, 2, 2], "isTrigger": true},
          {"type": "TriggerSensor", "layerMask": [10],
           "onDetected": [{"target": "Cauldron", "call": "Cauldron.IngredientDetectedHandler"}],
           "onLostDetection": [{"target": "Cauldron", "call": "Cauldron.IngredientLostDetectionHandler"}],
           "onSomeDetection": [{"target": "Cauldron", "call": "Cauldron.IngredientAboveSomeDetectionHandler"}],
           "onNoDetection": [{"target": "Cauldron", "call": "Cauldron.IngredientAboveNoDetectionHandler"}]}]}]})");
  }

  // An ingredient on layer 10 whose body has a sphere of radius 0.2 (two, 0.3 to either side,
  // on children when `twoColliders`), selectable by touch, with each effect on a child of its
  // own in the order given. Kinematic, as if held, unless `dynamic`.
  Engine::SceneObject& IngredientAt(const std::string& name, const Engine::Vector3& at,
                                    const std::vector<EffectSpec>& effects = {{"X", 1}},
                                    bool twoColliders = false, bool dynamic = false) {
    using nlohmann::json;
    const json sphere = {{"type", "SphereCollider"}, {"radius", 0.2}};
    json components = json::array();
    json children = json::array();
    if (twoColliders) {
      for (float side : {-0.3f, 0.3f}) {
        children.push_back({{"name", "Part" + std::to_string(side)},
                            {"layer", 10},
                            {"position", {side, 0, 0}},
                            {"components", {sphere}}});
      }
    } else {
      components.push_back(sphere);
    }
    for (size_t i = 0; i < effects.size(); ++i) {
      const json effect = {{"type", "IngredientEffect"},
                           {"magic", {{"asset", effects[i].magic}}},
                           {"strength", effects[i].strength}};
      children.push_back({{"name", "Effect" + std::to_string(i)},
                          {"active", !effects[i].onInactiveChild},
                          {"components", {effect}}});
    }
    const auto handler = [&name](const char* operation) {
      return json::array({{{"target", name}, {"call", std::string("Ingredient.") + operation}}});
    };
    components.push_back({{"type", "RigidBody"}, {"isKinematic", !dynamic}});
    components.push_back({{"type", "Ingredient"}});
    components.push_back({{"type", "TouchSelectable"},
                          {"onSelected", handler("OnSelectedHandler")},
                          {"onReleased", handler("OnDeselectedHandler")}});
    const json tree = {{"name", name},
                       {"layer", 10},
                       {"position", {at.x, at.y, at.z}},
                       {"components", components},
                       {"children", children}};
    return FromJson(tree.dump());
  }

  static Ingredient& IngredientOf(Engine::SceneObject& object) {
    return *object.GetComponent<Ingredient>();
  }
  size_t Count(const std::string& report) const {
    return static_cast<size_t>(std::count(reports.begin(), reports.end(), report));
  }

  BrewingBusLog bus;
  Strings reports;
};

}  // namespace Testing
