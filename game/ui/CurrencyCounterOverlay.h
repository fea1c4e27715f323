#pragma once

#include <cstdint>

#include "base/ui/BasePanel.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"
#include "engine/render/Camera.h"
#include "game/ui/CurrencyCounter.h"
#include "game/ui/DayMeter.h"

// The screen that holds the coin counter and lets a reward burst from a place in the 3D
// world: the place is carried onto the UI canvas's plane where the UI camera sees it.
class CurrencyCounterOverlay final : public Tavik::Base::BasePanel {
 public:
  using Super = Tavik::Base::BasePanel;
  void SetCount(int32_t value);
  // A reward bursting where `cam` (the main camera when null) sees `worldPosition`; with no
  // end total, the counter works it out from the coins' value. NullReferenceError without a
  // camera, a UI manager or a counter.
  void RewardCoins(const Engine::Vector3& worldPosition, int32_t coinCount, int32_t endTotalAmount,
                   const Engine::Camera* cam);
  void RewardCoins(const Engine::Vector3& worldPosition, int32_t coinCount,
                   const Engine::Camera* cam);

  // The day's meter beside the counter, or nullptr when the content has none.
  DayMeter* Meter() const { return dayMeter.Get(); }

  static void Reflect(Engine::ClassBuilder<CurrencyCounterOverlay>& c);

 private:
  // The point on the UI camera's ray through where `cam` sees `position`, as far along it
  // as the UI canvas's plane distance.
  Engine::Vector3 GetWorldPositionOnCanvas(const Engine::Vector3& position,
                                           const Engine::Camera* cam) const;

  Engine::Ref<CurrencyCounter> counter;
  Engine::Ref<DayMeter> dayMeter;
};
