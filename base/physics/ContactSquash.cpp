#include "base/physics/ContactSquash.h"

#include <algorithm>
#include <cmath>

#include "engine/content/ClassBuilder.h"
#include "engine/core/Transform.h"
#include "engine/physics/Contact.h"
#include "engine/tween/TweenRunner.h"

namespace Tavik::Base {

float ContactSquash::SquashAt(float speed) const {
  const float most = std::isfinite(amount) ? std::clamp(amount, 0.0f, 0.9f) : 0.0f;
  if (!(fullSquashSpeed > 0.0f) || !std::isfinite(speed)) return 0.0f;
  return most * std::clamp(speed / fullSquashSpeed, 0.0f, 1.0f);
}

void ContactSquash::OnContactEntered(const Engine::Contact& contact) {
  Engine::Transform* shape = looks.Get();
  const float squash = SquashAt(contact.speed);
  if (!shape || squash <= 0.0f) return;
  // The scale it springs back to is the one it had before the first of a run of landings.
  if (spring_.IsActive())
    spring_.Kill();
  else
    rest_ = shape->LocalScale();
  // About the same volume: as much flatter as it is wider, shared by the two sides.
  shape->SetLocalScale(rest_ * Engine::Vector3(1.0f + squash * 0.5f, 1.0f - squash,
                                               1.0f + squash * 0.5f));
  spring_ = Engine::TweenRunner::Current()
                .Scale(*shape, rest_, std::max(seconds, 0.0f))
                .SetEase(Engine::Ease::OutBack);
}

void ContactSquash::Reflect(Engine::ClassBuilder<ContactSquash>& c) {
  c.Field("looks", &ContactSquash::looks)
      .Field("amount", &ContactSquash::amount)
      .Field("fullSquashSpeed", &ContactSquash::fullSquashSpeed)
      .Field("seconds", &ContactSquash::seconds);
}

}  // namespace Tavik::Base
