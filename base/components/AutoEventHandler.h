#pragma once

#include <memory>

#include "engine/core/Callback.h"
#include "engine/core/Event.h"

namespace Tavik::Base {

// One listener that a game mode attached to an event: the event and the callback, so the
// mode can take it off again. The event is usually a field of some component, which may be
// destroyed before the mode lets go; the event's lifetime token tells whether it still
// exists, so a record never touches an event that is gone.
class AutoEventHandler {
 public:
  AutoEventHandler(Engine::Event<>& vortaEvent, Engine::Callback<> vortaAction)
      : vortaEvent_(&vortaEvent), lifetime_(vortaEvent.Lifetime()), vortaAction_(vortaAction) {}

  // The event, or nullptr once it was destroyed.
  Engine::Event<>* VortaEvent() const { return lifetime_.expired() ? nullptr : vortaEvent_; }
  const Engine::Callback<>& VortaAction() const { return vortaAction_; }

  // Same event object and equal callbacks (same target and operation). The lifetime token
  // tells events apart even when a new one has taken a destroyed one's address.
  friend bool operator==(const AutoEventHandler& a, const AutoEventHandler& b) {
    return a.vortaEvent_ == b.vortaEvent_ && !a.lifetime_.owner_before(b.lifetime_) &&
           !b.lifetime_.owner_before(a.lifetime_) && a.vortaAction_ == b.vortaAction_;
  }

 private:
  Engine::Event<>* vortaEvent_;
  std::weak_ptr<const void> lifetime_;
  Engine::Callback<> vortaAction_;
};

}  // namespace Tavik::Base
