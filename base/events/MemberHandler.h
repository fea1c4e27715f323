#pragma once

namespace Tavik::Events {

// A member function `void T::Handle(E&)` named at compile time, turned into a plain
// function taking the target as `void*`. A bus list stores that function beside the
// target, so calling a handler costs one indirect call whose body calls the member
// directly (and may inline it), instead of a type-erased callback reaching a member pointer.
template <auto Method>
struct MemberHandler;

template <class T, class E, void (T::*Method)(E&)>
struct MemberHandler<Method> {
  using Target = T;
  using Event = E;

  // The pointer Call takes back: the T part of `target`, whatever class derives from T.
  static void* Erase(T& target) { return &target; }
  // `target` came from Erase, never from anything else.
  static void Call(void* target, E& event) { (static_cast<T*>(target)->*Method)(event); }
};

}  // namespace Tavik::Events
