#pragma once

#include "engine/core/Behaviour.h"

namespace Engine {
template <class T>
class ClassBuilder;
}

// Makes the Button beside it the choice of language: each click goes on to the next language
// the string tables have (in code order, round to the first), and keeps the choice in the
// player's settings. Its label shows the language's own name, which each table gives as its
// translation of "English".
class LanguageButton final : public Engine::Behaviour {
 public:
  using Super = Engine::Behaviour;
  // What a click does.
  void Next();

  static void Reflect(Engine::ClassBuilder<LanguageButton>& c);

 protected:
  void Wake() override;
};
