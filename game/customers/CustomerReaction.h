#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "game/brewing/MagicType.h"

namespace Engine {
class AnimationController;
template <class T>
class ClassBuilder;
}  // namespace Engine

// How a customer reacts to the potion it drinks: a reaction on the customer's own object. A
// customer may carry one for each magic type (`magic`) besides one for any other potion (no
// `magic`); the customer picks among them by the potion's strongest effect.
class CustomerReaction : public Engine::Behaviour {
 public:
  using Super = Engine::Behaviour;
  // A new routine on every call that plays the reaction and ends when it is over. It does
  // nothing until it is started; it is started by the customer, which owns it.
  virtual Engine::Routine ReactCo() = 0;

  // The magic type this reaction answers, or nullptr for one that answers any potion.
  const MagicType* Magic() const { return magic.Get(); }

  static void Reflect(Engine::ClassBuilder<CustomerReaction>& c);

 protected:
  // The character's animation that plays a reaction: the first controller on this object or
  // its active descendants. NullReferenceError naming this object when there is none, so the
  // reaction ends at once with that in the log.
  Engine::AnimationController& ReactionAnimator() const;
  // The animation trigger that plays this reaction ("React" unless content names another, so
  // one character can play a clip of its own for each reaction it carries).
  const std::string& Trigger() const { return trigger; }
  // Waits `before`, fires the trigger and shows `effect`'s object (inactive until then), waits
  // `after` and ends. With `missing` given the effect is required and its absence is reported
  // with those words; without, an empty effect shows nothing. The animator and the effect are
  // looked up before the first wait, so a character made without them ends at once.
  Engine::Routine TriggerAndShowCo(double before, Engine::Ref<Engine::Transform> effect,
                                   double after, const char* missing = nullptr);
  // Called as the trigger fires, for what a reaction does besides its clip and effect.
  virtual void Triggered() {}

 private:
  Engine::Ref<MagicType> magic;
  std::string trigger = "React";
};
