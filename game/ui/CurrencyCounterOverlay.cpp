#include "game/ui/CurrencyCounterOverlay.h"

#include "base/ui/UiManager.h"
#include "engine/content/ClassBuilder.h"
#include "engine/core/NullReferenceError.h"
#include "engine/render/Ray.h"
#include "engine/ui/Canvas.h"

void CurrencyCounterOverlay::Reflect(Engine::ClassBuilder<CurrencyCounterOverlay>& c) {
  c.Base<Tavik::Base::BasePanel>()
      .Field("counter", &CurrencyCounterOverlay::counter)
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

Engine::Vector3 CurrencyCounterOverlay::GetWorldPositionOnCanvas(const Engine::Vector3& position,
                                                                 const Engine::Camera* cam) {
  if (!cam) cam = Engine::Camera::Main();
  const Tavik::Base::UiManager* ui = Tavik::Base::UiManager::Instance();
  const Engine::Canvas* canvas = ui ? ui->Canvas() : nullptr;
  const Engine::Camera* uiCam = canvas ? canvas->WorldCamera() : nullptr;
  if (!cam || !uiCam)
    throw Engine::NullReferenceError("CurrencyCounterOverlay: no camera to carry a reward over");
  const Engine::Vector3 screen = cam->WorldToScreenPoint(position);
  const Engine::Ray ray = uiCam->ScreenPointToRay(Engine::Vector2{screen.x, screen.y});
  return ray.GetPoint(canvas->PlaneDistance());
}
