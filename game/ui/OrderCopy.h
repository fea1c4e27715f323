#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class OrderData;

namespace Engine {
class Image;
class TextField;
template <class T>
class ClassBuilder;
}  // namespace Engine

// A screen's own small copy of the current order, so that the order stays readable while
// the order overlay's bubble is away: each time its screen opens it takes the order the
// order overlay shows. A typed order shows its words; an order in pictures the icon of the
// type it wants. With `typeNames` set, every order shows the wanted type's icon and name
// instead (a badge that fits a corner). What an order does not give is hidden.
class OrderCopy final : public Engine::Behaviour {
 public:
  using Super = Engine::Behaviour;
  // Shows `order` (nullptr: nothing).
  void Show(const OrderData* order);

  static void Reflect(Engine::ClassBuilder<OrderCopy>& c);

 protected:
  void OnEnable() override;

 private:
  Engine::Ref<Engine::TextField> words;  // set in content
  Engine::Ref<Engine::Image> icon;       // set in content
  bool typeNames = false;
};
