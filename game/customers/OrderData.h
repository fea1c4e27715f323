#pragma once

#include "engine/core/Asset.h"

namespace Engine {
template <class T>
class ClassBuilder;
}  // namespace Engine

// What a customer orders, as a data asset. Its class tells the kind of order (a line of text
// or symbols); only the kinds themselves are made in content. The order is only shown: no
// potion is compared with it.
class OrderData : public Engine::Asset {
 public:
  static void Reflect(Engine::ClassBuilder<OrderData>& c);

 protected:
  OrderData() = default;
};
