#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <type_traits>

#include "engine/content/ContentName.h"
#include "engine/content/EnumNames.h"
#include "engine/content/FieldCodec.h"
#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"

namespace Engine {

// A class's base as content knows it: `using Super = Base;` declared in the class. The
// engine's roots (Object, Component, Asset) are described by no one, so a class right above
// them has no registered base.
template <class T>
concept DeclaresSuper = requires {
  typename T::Super;
};
template <class T>
concept HasRegisteredBase =
    DeclaresSuper<T> && !std::is_same_v<typename T::Super, Object> &&
    !std::is_same_v<typename T::Super, Component> && !std::is_same_v<typename T::Super, Asset>;

// Whether Super, when T derives from the root R, lies on R's side too. A class that forgot its
// own Super sees the one of a class above it; for a direct child of Behaviour that is
// Component, which this catches.
template <class T, class R>
constexpr bool kSuperKeepsRoot =
    !std::is_base_of_v<R, T> || std::is_same_v<T, R> || std::is_base_of_v<R, typename T::Super>;

template <class T>
constexpr void CheckSuper() {
  if constexpr (std::is_base_of_v<Object, T> && !std::is_same_v<T, Object>) {
    static_assert(DeclaresSuper<T>, "a registered class names its base: using Super = Base;");
  }
  if constexpr (DeclaresSuper<T>) {
    using S = typename T::Super;
    static_assert(std::is_base_of_v<S, T> && !std::is_same_v<S, T>, "Super is a base of the class");
    static_assert(
        kSuperKeepsRoot<T, Behaviour> && kSuperKeepsRoot<T, Component> && kSuperKeepsRoot<T, Asset>,
        "the class declares its own `using Super = Base;` (this one is inherited)");
  }
}

// The content name of T: its C++ name without namespaces, or `static constexpr
// std::string_view kContentName` where content spells it otherwise.
template <class T>
std::string ContentNameOf() {
  if constexpr (requires { T::kContentName; }) {
    return std::string(T::kContentName);
  } else {
    return ContentName(typeid(T));
  }
}

template <class T>
const TypeInfo& RegisterClass();

// Declares what content may know of class T: its fields, operations and required
// components, in T's own `static void Reflect(ClassBuilder<T>& c)` (a class with none of
// them needs none). The base comes from T::Super, with its fields, operations and
// requirements.
template <class T>
class ClassBuilder {
 public:
  // A data member of T or of one of its bases.
  template <class F, class C>
  requires std::is_base_of_v<C, T> ClassBuilder& Field(const std::string& name, F C::*member) {
    FieldInfo field;
    field.name = name;
    field.read = [member](void* o, const nlohmann::json& j, ReadContext& c) {
      FieldCodec<F>::Read(static_cast<T*>(o)->*member, j, c);
    };
    field.resolve = [member](void* o, const nlohmann::json& j, const ReferenceResolver& r,
                             ReadContext& c) {
      FieldCodec<F>::Resolve(static_cast<T*>(o)->*member, j, r, c);
    };
    field.copy = [member](void* d, const void* s, const CopyContext& c) {
      FieldCodec<F>::Copy(static_cast<T*>(d)->*member, static_cast<const T*>(s)->*member, c);
    };
    field.write = [member](const void* o) {
      return FieldCodec<F>::Write(static_cast<const T*>(o)->*member);
    };
    info_.fields_.push_back(std::move(field));
    return *this;
  }

  // A number field that content keeps within [min, max] (a pool size, say, that must not
  // exhaust memory): a value outside is a problem, and the field keeps what it held.
  template <class F, class C>
  requires std::is_base_of_v<C, T> && std::is_arithmetic_v<F> ClassBuilder& Field(
      const std::string& name, F C::*member, F min, F max) {
    Field(name, member);
    info_.fields_.back().read = [member, min, max](void* o, const nlohmann::json& j,
                                                   ReadContext& c) {
      F& field = static_cast<T*>(o)->*member;
      F value = field;
      FieldCodec<F>::Read(value, j, c);
      if (value < min || value > max) {
        return c.Error("expected " + std::to_string(min) + " to " + std::to_string(max) + ", got " +
                       Engine::Describe(j));
      }
      field = value;
    };
    return *this;
  }

  // A field read and written through accessors (for state kept private behind them). Each
  // step takes the current value from the getter, works on that copy and hands it to the
  // setter, so nothing keeps the copy's address.
  template <class F, class C>
  requires std::is_base_of_v<C, T> ClassBuilder& Property(const std::string& name,
                                                          F (C::*get)() const, void (C::*set)(F)) {
    using Codec = FieldCodec<std::decay_t<F>>;
    FieldInfo field;
    field.name = name;
    field.read = [get, set](void* o, const nlohmann::json& j, ReadContext& c) {
      T& object = *static_cast<T*>(o);
      std::decay_t<F> value = (object.*get)();
      Codec::Read(value, j, c);
      (object.*set)(value);
    };
    field.resolve = [get, set](void* o, const nlohmann::json& j, const ReferenceResolver& r,
                               ReadContext& c) {
      T& object = *static_cast<T*>(o);
      std::decay_t<F> value = (object.*get)();
      Codec::Resolve(value, j, r, c);
      (object.*set)(value);
    };
    // Through the codec, so references into a copied tree point at the copy.
    field.copy = [get, set](void* d, const void* s, const CopyContext& c) {
      std::decay_t<F> value = (static_cast<T*>(d)->*get)();
      Codec::Copy(value, (static_cast<const T*>(s)->*get)(), c);
      (static_cast<T*>(d)->*set)(value);
    };
    field.write = [get](const void* o) { return Codec::Write((static_cast<const T*>(o)->*get)()); };
    info_.fields_.push_back(std::move(field));
    return *this;
  }

  // An operation content may bind an event to.
  template <class C, class... P>
  requires std::is_base_of_v<C, T> ClassBuilder& Method(const std::string& name,
                                                        void (C::*operation)(P...)) {
    MethodInfo method;
    method.name = name;
    method.arity = sizeof...(P);
    // Kept by value types, so that an event of T binds to an operation taking const T&.
    method.call = std::function<void(Object&, std::decay_t<P>...)>(
        [operation](Object& o, std::decay_t<P>... args) {
          (static_cast<T&>(o).*operation)(args...);
        });
    method.bindConstants = [operation, name](const nlohmann::json& args, const ReferenceResolver& r,
                                             ReadContext& c) {
      return BindConstants<P...>(operation, name, args, r, c);
    };
    info_.methods_.push_back(std::move(method));
    return *this;
  }

  // Adding T to a scene object first adds an R when the object has none.
  template <class R>
  ClassBuilder& RequireComponent() {
    static_assert(std::is_base_of_v<Component, R>);
    info_.requirements_.push_back(
        ComponentRequirement{[](const SceneObject& o) { return o.GetComponent<R>() != nullptr; },
                             [] { return std::unique_ptr<Component>(std::make_unique<R>()); }});
    return *this;
  }

  // Instances of T, an asset class, instantiate the templates they name (a list of levels).
  ClassBuilder& InstantiatesWhatItNames() {
    static_assert(std::is_base_of_v<Asset, T>);
    info_.instantiatesWhatItNames_ = true;
    return *this;
  }

  // A T, a component, instantiates the templates that the assets of class A name, without a
  // field of its own naming those assets.
  template <class A>
  ClassBuilder& InstantiatesWhatAssetsName() {
    static_assert(std::is_base_of_v<Component, T> && std::is_base_of_v<Asset, A>);
    info_.instantiatesThrough_.push_back(typeid(A));
    return *this;
  }

 private:
  template <class U>
  friend const TypeInfo& RegisterClass();

  explicit ClassBuilder(TypeInfo& info) : info_(info) {}

  // Describes T anew, after its base (registered first when it is not yet).
  static std::unique_ptr<TypeInfo> Describe();
  void Inherit(const TypeInfo& base);

  template <class... P, class C>
  static std::function<void(Object&)> BindConstants(void (C::*operation)(P...),
                                                    const std::string& name,
                                                    const nlohmann::json& args,
                                                    const ReferenceResolver& resolver,
                                                    ReadContext& context) {
    if constexpr (sizeof...(P) == 0) {
      if (!args.is_array() || !args.empty()) {
        context.Error("operation \"" + name + "\" takes no arguments");
        return {};
      }
      return [operation](Object& o) { (static_cast<T&>(o).*operation)(); };
    } else if constexpr (sizeof...(P) == 1) {
      using Arg = std::decay_t<std::tuple_element_t<0, std::tuple<P...>>>;
      if (!args.is_array() || args.size() != 1) {
        context.Error("operation \"" + name + "\" takes one argument");
        return {};
      }
      // Bindings are made while references are resolved, so the constant is whole at once.
      auto value = std::make_shared<Arg>();
      ReadContext::Scope scope(context, "args");
      ReadContext::Scope first(context, "0");
      FieldCodec<Arg>::Read(*value, args[0], context);
      FieldCodec<Arg>::Resolve(*value, args[0], resolver, context);
      return [operation, value](Object& o) { (static_cast<T&>(o).*operation)(*value); };
    } else {
      context.Error("operation \"" + name +
                    "\" takes several arguments: bind it without constants");
      return {};
    }
  }

  TypeInfo& info_;
};

template <class T>
std::unique_ptr<TypeInfo> ClassBuilder<T>::Describe() {
  CheckSuper<T>();
  auto info = std::unique_ptr<TypeInfo>(new TypeInfo());
  ClassBuilder<T> builder(*info);
  if constexpr (HasRegisteredBase<T>) builder.Inherit(RegisterClass<typename T::Super>());
  info->name_ = ContentNameOf<T>();
  info->type_ = typeid(T);
  if constexpr (std::is_base_of_v<Component, T>) {
    info->kind_ = TypeInfo::Kind::Component;
    info->findOn_ = [](SceneObject& o) -> Object* { return o.GetComponent<T>(); };
  } else if constexpr (std::is_base_of_v<Asset, T>) {
    info->kind_ = TypeInfo::Kind::Asset;
  }
  if constexpr (std::is_base_of_v<Behaviour, T>) info->hooks_ = Behaviour::HooksOf<T>();
  if constexpr (std::is_base_of_v<Object, T>) {
    info->cast_ = [](Object& o) -> void* { return static_cast<T*>(&o); };
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
      info->create_ = [] { return std::unique_ptr<Object>(std::make_unique<T>()); };
    }
  }
  if constexpr (requires(ClassBuilder<T> & b) { T::Reflect(b); }) {
    // A template Reflect would also describe every class below it as if it were that class.
    static_assert(
        requires { &T::Reflect; },
        "Reflect is a plain static void Reflect(ClassBuilder<T>&), not a template");
    T::Reflect(builder);
  }
  return info;
}

template <class T>
void ClassBuilder<T>::Inherit(const TypeInfo& base) {
  using B = typename T::Super;
  info_.base_ = &base;
  info_.requirements_ = base.Requirements();
  info_.instantiatesWhatItNames_ = base.InstantiatesWhatItNames();
  info_.instantiatesThrough_ = base.InstantiatesWhatAssetsName();
  for (const FieldInfo& field : base.Fields()) {
    FieldInfo inherited = field;
    // The base's accessors expect a B*; ours get a T*.
    inherited.read = [read = field.read](void* o, const nlohmann::json& j, ReadContext& c) {
      read(static_cast<B*>(static_cast<T*>(o)), j, c);
    };
    inherited.resolve = [resolve = field.resolve](void* o, const nlohmann::json& j,
                                                  const ReferenceResolver& r, ReadContext& c) {
      resolve(static_cast<B*>(static_cast<T*>(o)), j, r, c);
    };
    inherited.copy = [copy = field.copy](void* d, const void* s, const CopyContext& c) {
      copy(static_cast<B*>(static_cast<T*>(d)), static_cast<const B*>(static_cast<const T*>(s)), c);
    };
    inherited.write = [write = field.write](const void* o) {
      return write(static_cast<const B*>(static_cast<const T*>(o)));
    };
    info_.fields_.push_back(std::move(inherited));
  }
}

// Registers class T, after its base, under its content name. Registering it again returns
// the description made the first time.
template <class T>
const TypeInfo& RegisterClass() {
  TypeRegistry& registry = TypeRegistry::Instance();
  if (const TypeInfo* existing = registry.Find<T>()) return *existing;
  // Described before it is added, so a Reflect that throws leaves nothing half-registered.
  return registry.Add(ClassBuilder<T>::Describe());
}

// Gives the values of enumeration E the names they have in C++.
template <class E>
void RegisterEnum() {
  TypeRegistry::Instance().AddEnum(typeid(E), ContentName(typeid(E)), EnumNames<E>());
}

}  // namespace Engine
