#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"
#include "engine/tween/Tween.h"

namespace Engine {
template <class T>
class ClassBuilder;
class Transform;
struct Contact;
}  // namespace Engine

namespace Tavik::Base {

// Gives a landing weight: on each contact its object's colliders report, the `looks`
// transform (the object's visible part, so that colliders keep their shape) is flattened
// and widened by up to `amount` of its height, the more the faster they met (all of it at
// `fullSquashSpeed` and above), and springs back to its own scale over `seconds`.
class ContactSquash : public Engine::Behaviour {
 public:
  using Super = Engine::Behaviour;

  // How far the looks are flattened at the squash's start for a contact at `speed`: 0 at
  // rest, `amount` at `fullSquashSpeed`.
  float SquashAt(float speed) const;

  static void Reflect(Engine::ClassBuilder<ContactSquash>& c);

  Engine::Ref<Engine::Transform> looks;
  float amount = 0.2f;          // 0..0.9
  float fullSquashSpeed = 3.0f;  // metres per second, > 0
  float seconds = 0.3f;

 protected:
  void OnContactEntered(const Engine::Contact& contact) override;

 private:
  Engine::Vector3 rest_{1.0f};
  Engine::Tween spring_;
};

}  // namespace Tavik::Base
