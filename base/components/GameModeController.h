#pragma once

#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "base/components/GameMode.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Tavik::Base {

// Registers the game modes placed in the scene when it wakes, keeps every mode but the
// current one switched off, and switches between them by class. Each mode is on a scene
// object of its own, which is neither the controller's nor one above it (leaving a mode
// deactivates its object). Main thread only.
class GameModeController : public Engine::Behaviour {
 public:
  using Super = Engine::Behaviour;
  static void Reflect(Engine::ClassBuilder<GameModeController>& c);

  // Makes the mode of exact class T current: it is entered first, then the mode that was
  // current is left. When it already is current it is only reset. Does nothing when no
  // mode of class T is registered; NullReferenceError when the registered one was destroyed.
  template <class T>
  void GoTo() {
    const auto found = gameModes.find(typeid(T));
    if (found != gameModes.end()) SwitchTo(found->second.Value());
  }

  // The registered mode of exact class T; std::out_of_range when there is none,
  // NullReferenceError when it was destroyed.
  template <class T>
  T& GetGameMode() const {
    return static_cast<T&>(gameModes.at(typeid(T)).Value());
  }

  // Whether the current mode is a T (or derived from T); `mode` is it, or nullptr.
  template <class T>
  bool TryGetCurrentGameMode(T*& mode) const {
    mode = dynamic_cast<T*>(currentGameMode.Get());
    return mode != nullptr;
  }

 protected:
  // Registers every entry of gameModeList in order: initialises it and switches it off.
  void Wake() override;

 private:
  void SwitchTo(GameMode& mode);
  // Logs a configuration fault of the entry at `index`; registration stops there.
  static void ReportBadEntry(size_t index, const std::string& fault);

  std::vector<Engine::Ref<GameMode>> gameModeList;  // from content: one mode per class
  std::unordered_map<std::type_index, Engine::Ref<GameMode>> gameModes;  // by exact class
  Engine::Ref<GameMode> currentGameMode;
};

}  // namespace Tavik::Base
