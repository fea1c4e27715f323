/*
 * Keeps a flask's liquid level and its picture in step and announces when the flask is picked.
 * Every level change, including each step of the drinking tween, goes through SetLiquid. The label
 * is looked up on waking, and the label methods use it untested, so they may be called only after
 * that.
 */
#include "game/brewing/Flask.h"

#include <algorithm>

#include "base/events/CentralBus.h"
#include "engine/content/ClassBuilder.h"
#include "engine/core/World.h"
// Both complete, for the selector the bound handler is passed.
#include "engine/input/TouchSelectable.h"
#include "engine/input/TouchSelector.h"
#include "engine/tween/TweenRunner.h"
#include "engine/render/Material.h"
#include "game/core/Events.h"

void Flask::Reflect(Engine::ClassBuilder<Flask>& c) {
  c.Field("size", &Flask::size)
      .Field("liquid", &Flask::liquid)
      .Field("liquidMinMax", &Flask::liquidMinMax)
      .Method("SelectedHandler", &Flask::SelectedHandler);
}

void Flask::Wake() {
  label = GetComponentInChildren<FlaskLabel>();
}

void Flask::SelectedHandler(Engine::Ref<Engine::TouchSelector> /*selector*/) {
  Tavik::Events::FlaskPicked picked;
  picked.flask = this;
  Tavik::Events::CentralBus::Raise(picked);
}

void Flask::SetLabeActive(bool active) {
  label->GetSceneObject().SetActive(active);
}

void Flask::SetLiquid(float normalizedAmount) {
  // Written so that not-a-number falls to empty.
  normalizedLiquid = normalizedAmount > 0.0f ? std::min(normalizedAmount, 1.0f) : 0.0f;
  // The clamped level decides visibility, so -1 hides the liquid and 1.5 shows it full.
  liquid->GetSceneObject().SetActive(normalizedLiquid > 0.0f);
  liquid->GetMaterial().SetFloat("_Fullness", liquidMinMax.GetScaledValue(normalizedLiquid));
}

void Flask::Drink(float duration, float delay) {
  // The tween writes through SetLiquid, so its final value of 0 also hides the liquid.
  GetSceneObject()
      .GetWorld()
      .Service<Engine::TweenRunner>()
      .To(
          *this, [this] { return normalizedLiquid; }, [this](float level) { SetLiquid(level); },
          0.0f, duration)
      .SetDelay(delay);
}

void Flask::SetLabel(const Engine::Ref<MagicType>& magicType) {
  label->SetLabel(magicType);
}
