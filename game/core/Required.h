#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

#include "base/core/ClassName.h"
#include "engine/core/NullReferenceError.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

// What a component needs from its set-up: the object found, or NullReferenceError naming the
// component's class, its object and what is missing ("KnightPoisonReaction on \"Knight\": no
// AnimationController ..."), so a content fault reads plainly in the log where an empty
// reference would only name a type.
template <class T>
T& Required(T* found, const Engine::Object& owner, std::string_view missing) {
  if (found) return *found;
  throw Engine::NullReferenceError(Tavik::Base::ClassName(typeid(owner)) + " on \"" + owner.Name() +
                                   "\": " + std::string(missing));
}

template <class T>
T& Required(const Engine::Ref<T>& ref, const Engine::Object& owner, std::string_view missing) {
  return Required(ref.Get(), owner, missing);
}
