/*
 * Turns physics contacts and sensor reports into ingredient events. A collider entering the
 * trigger volume leads to the splash and onIngredientAdded, while the sensor's object reports go
 * through PassOn to the detected and lost events. The shine has two handlers of its own that take
 * no object, so it can light up for something that raises no ingredient event.
 */
#include "game/brewing/Cauldron.h"

#include "base/extensions/ColliderExtension.h"
#include "engine/content/ClassBuilder.h"
#include "game/brewing/Ingredient.h"

void Cauldron::Reflect(Engine::ClassBuilder<Cauldron>& c) {
  c.Field("shine", &Cauldron::shine)
      .Field("animator", &Cauldron::animator)
      .Field("onIngredientDetected", &Cauldron::onIngredientDetected)
      .Field("onIngredientLostDetection", &Cauldron::onIngredientLostDetection)
      .Field("onIngredientAdded", &Cauldron::onIngredientAdded)
      .Method("IngredientDetectedHandler", &Cauldron::IngredientDetectedHandler)
      .Method("IngredientLostDetectionHandler", &Cauldron::IngredientLostDetectionHandler)
      .Method("IngredientAboveSomeDetectionHandler", &Cauldron::IngredientAboveSomeDetectionHandler)
      .Method("IngredientAboveNoDetectionHandler", &Cauldron::IngredientAboveNoDetectionHandler);
}

void Cauldron::Wake() {
  // The shine starts dark however content left it, because afterwards only the sensor's handlers
  // change it.
  SetShineVisible(false);
}

void Cauldron::OnTriggerEntered(Engine::Collider& other) {
  Ingredient* ingredient = nullptr;
  if (!Tavik::Base::ColliderExtension::TryGetComponentOnBody(other, ingredient)) return;
  animator->SetTrigger("Splash");
  onIngredientAdded.Invoke(ingredient);
}

void Cauldron::IngredientDetectedHandler(Engine::Ref<Engine::SceneObject> object,
                                         Engine::Ref<Engine::TriggerSensor> /*sensor*/) {
  PassOn(object, onIngredientDetected);
}

void Cauldron::IngredientLostDetectionHandler(Engine::Ref<Engine::SceneObject> object,
                                              Engine::Ref<Engine::TriggerSensor> /*sensor*/) {
  PassOn(object, onIngredientLostDetection);
}

void Cauldron::PassOn(const Engine::Ref<Engine::SceneObject>& object, IngredientEvent& event) {
  // The sensor reports the root of what it detects: the ingredient must be on that object.
  Engine::SceneObject* reported = object.Get();
  // An empty reference is skipped just like an object without an Ingredient, so listeners are
  // never handed null from here.
  if (Ingredient* ingredient = reported ? reported->GetComponent<Ingredient>() : nullptr)
    event.Invoke(ingredient);
}

void Cauldron::IngredientAboveSomeDetectionHandler() {
  SetShineVisible(true);
}

void Cauldron::IngredientAboveNoDetectionHandler() {
  SetShineVisible(false);
}

void Cauldron::SetShineVisible(bool visible) {
  // This switches the renderer's whole object, so the shine needs an object apart from the
  // cauldron's own, or the cauldron would be switched off with it.
  shine->GetSceneObject().SetActive(visible);
}
