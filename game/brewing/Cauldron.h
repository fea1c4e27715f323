#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/input/TriggerSensor.h"
#include "engine/animation/AnimationController.h"
#include "engine/render/MeshRenderer.h"

class Ingredient;

// Where ingredients go into the potion. It sits on the cauldron's trigger volume (the
// trigger collider of its own object) and reports every collider that enters it whose rigid
// body carries an Ingredient, with a splash: a second collider of the same body is a second
// report, and so is an ingredient that falls in again. A trigger sensor above it, on a child
// object so that its box is not taken for the volume, is bound to the detection handlers:
// they pass on ingredients held over the cauldron, and light the shine while anything is
// there. The cauldron keeps no record of what it accepted; content binds its three events to
// whoever brews.
class Cauldron : public Engine::Behaviour {
 public:
  using Super = Engine::Behaviour;
  using IngredientEvent = Engine::Event<Engine::Ref<Ingredient>>;

  IngredientEvent onIngredientDetected;
  IngredientEvent onIngredientLostDetection;
  IngredientEvent onIngredientAdded;

  // Bound to the sensor's reports. Objects that carry no Ingredient themselves are ignored;
  // the sensor is not used.
  void IngredientDetectedHandler(Engine::Ref<Engine::SceneObject> object,
                                 Engine::Ref<Engine::TriggerSensor> sensor);
  void IngredientLostDetectionHandler(Engine::Ref<Engine::SceneObject> object,
                                      Engine::Ref<Engine::TriggerSensor> sensor);
  // The shine follows whether the sensor detects anything, not the objects one by one.
  void IngredientAboveSomeDetectionHandler();
  void IngredientAboveNoDetectionHandler();

  static void Reflect(Engine::ClassBuilder<Cauldron>& c);

 protected:
  void Wake() override;
  void OnTriggerEntered(Engine::Collider& other) override;

 private:
  static void PassOn(const Engine::Ref<Engine::SceneObject>& object, IngredientEvent& event);
  void SetShineVisible(bool visible);

  Engine::Ref<Engine::MeshRenderer> shine;
  Engine::Ref<Engine::AnimationController> animator;
};
