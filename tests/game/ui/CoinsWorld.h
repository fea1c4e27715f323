#pragma once

#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/ui/TextField.h"
#include "game/ui/CurrencyCounter.h"
#include "game/ui/CurrencyCounterOverlay.h"
#include "tests/game/ui/ScreensWorld.h"

namespace Testing {

// The coin counter on its overlay: a 300 x 120 element in the canvas's top-right corner, 40
// in from both edges, on layer 5 with a collider fitted to it. Coins are bursts of the
// "Coins" template: `duration` seconds of emission, each particle worth `value` coins,
// flying straight ahead at 20 units per second and hitting layer 5.
class CoinsWorld : public ScreensWorld {
 protected:
  static constexpr float kStep = 0.02f;

  explicit CoinsWorld(int value = 5, float duration = 2.4f) {
    coins = TemplateFromJson(BurstJson("Coins", value, duration, 20.0f, 1.0f))
                .GetComponent<CurrencyExplosion>();
    Ui(ScreenJson("CurrencyCounterOverlay",
                  R"("counter": {"object": "Ui/CurrencyCounterOverlay/Counter"})",
                  R"({"name": "Counter", "layer": 5, "components": [
          {"type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1],
           "anchoredPosition": [-40, -40], "sizeDelta": [300, 120]},
          {"type": "TextField"}, {"type": "BoxCollider"}, {"type": "RectCollider"},
          {"type": "CurrencyCounter", "text": {"object": "Ui/CurrencyCounterOverlay/Counter"},
           "collider": {"object": "Ui/CurrencyCounterOverlay/Counter"},
           "currencyExplosionFab": {"template": "Coins"}}]})"));
    Step(2, kStep);  // physics sees the fitted collider
    counter = &Screen<CurrencyCounter>();
    counter->OnCountStart.AddListener(starts.Handler());
    counter->OnCountDone.AddListener(dones.Handler());
  }

  // A coin-burst template: particles of a non-looping system flying along its forward.
  static std::string BurstJson(const std::string& name, int value, float duration, float speed,
                               float lifetime) {
    return R"({"name": ")" + name + R"(", "components": [
        {"type": "ParticleSystem", "duration": )" +
           std::to_string(duration) + R"(, "looping": false, "startLifetime": )" +
           std::to_string(lifetime) + R"(, "startSpeed": )" + std::to_string(speed) +
           R"(, "startSize": 0.01, "randomSeed": 7, "shape": {"type": "Cone", "radius": 0, "angle": 0},
         "collision": {"enabled": true, "collidesWith": 32}},
        {"type": "CurrencyExplosion", "value": )" +
           std::to_string(value) + "}]}";
  }

  Engine::SceneObject& CounterObject() const { return counter->GetSceneObject(); }
  std::string Shown() const { return CounterObject().GetComponent<Engine::TextField>()->Text(); }
  Engine::BoxCollider& Box() const { return *CounterObject().GetComponent<Engine::BoxCollider>(); }
  // A point 1 unit in front of the counter's middle, from which coins fly straight into it.
  Engine::Vector3 InFrontOfCounter() const {
    return CounterObject().GetTransform().TransformPoint(Box().Center()) - Engine::Vector3{0, 0, 1};
  }
  // The bursts the counter made, as children of its parent.
  int Bursts() const {
    int count = 0;
    for (Engine::Transform* child : counter->GetTransform().Parent()->Children())
      count += child->GetComponent<CurrencyExplosion>() ? 1 : 0;
    return count;
  }

  CurrencyExplosion* coins = nullptr;  // the template
  CurrencyCounter* counter = nullptr;
  CallCounter starts, dones;
};

}  // namespace Testing
