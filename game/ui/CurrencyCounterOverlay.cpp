/*
 * Passes counts and rewards on to the coin counter, first turning a place in the 3D world into a
 * place on the UI canvas. Both RewardCoins overloads go through GetWorldPositionOnCanvas and
 * differ only in whether the caller or the counter supplies the final total.
 */
#include "game/ui/CurrencyCounterOverlay.h"

#include "base/ui/UiManager.h"
#include "engine/content/ClassBuilder.h"
#include "engine/render/Ray.h"
#include "engine/ui/Canvas.h"
#include "game/core/Required.h"

void CurrencyCounterOverlay::Reflect(Engine::ClassBuilder<CurrencyCounterOverlay>& c) {
  c.Field("counter", &CurrencyCounterOverlay::counter)
      .Field("dayMeter", &CurrencyCounterOverlay::dayMeter)
      .Method("SetCount", &CurrencyCounterOverlay::SetCount);
}

void CurrencyCounterOverlay::SetCount(int32_t value) {
  counter->SetValue(value);
}

void CurrencyCounterOverlay::RewardCoins(const Engine::Vector3& worldPosition, int32_t coinCount,
                                         int32_t endTotalAmount, const Engine::Camera* cam) {
  counter->RewardCoins(GetWorldPositionOnCanvas(worldPosition, cam), coinCount, endTotalAmount);
}

void CurrencyCounterOverlay::RewardCoins(const Engine::Vector3& worldPosition, int32_t coinCount,
                                         const Engine::Camera* cam) {
  counter->RewardCoins(GetWorldPositionOnCanvas(worldPosition, cam), coinCount);
}

// Two cameras take part: the one that sees the world gives the pixel, and the UI camera turns that
// pixel back into a point in space.
Engine::Vector3 CurrencyCounterOverlay::GetWorldPositionOnCanvas(const Engine::Vector3& position,
                                                                 const Engine::Camera* cam) const {
  const Engine::Camera& seeing = Required(cam ? cam : Engine::Camera::Main(), *this, "no camera");
  const Engine::Canvas& canvas =
      Required(Required(Tavik::Base::UiManager::Instance(), *this, "no UiManager").Canvas(), *this,
               "no UI canvas");
  const Engine::Camera& uiCam = Required(canvas.WorldCamera(), *this, "no UI camera");
  const Engine::Vector3 screen = seeing.WorldToScreenPoint(position);
  // Only x and y are carried over; the depth seen by the world camera means nothing to the UI
  // camera, so the canvas's plane distance replaces it.
  const Engine::Ray ray = uiCam.ScreenPointToRay(Engine::Vector2{screen.x, screen.y});
  return ray.GetPoint(canvas.PlaneDistance());
}
