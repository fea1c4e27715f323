#pragma once

#include <type_traits>

#include "engine/core/Ref.h"
#include "game/customers/OrderData.h"
#include "game/ui/OrderOverlayInstanceBase.h"

// The instance for orders of kind T, holding the order it shows.
template <class T>
class OrderOverlayInstance : public OrderOverlayInstanceBase {
  static_assert(std::is_base_of_v<OrderData, T>, "T must be a kind of order");

 public:
  using Super = OrderOverlayInstanceBase;
  void Init(Engine::Ref<T> data) { currentData = data; }

 protected:
  Engine::Ref<T> currentData;
};
