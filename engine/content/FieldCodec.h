#pragma once

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/content/CopyContext.h"
#include "engine/content/Fields.h"
#include "engine/content/ReadContext.h"
#include "engine/core/Event.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"

namespace Engine {

// How one C++ field type is read from content, copied into an instance and written to a
// save. Each specialisation has Read(value, json, context), Resolve(value, json, resolver,
// context), Copy(copy, original, context) and Write(value). Read takes what the JSON holds
// and calls context.MarkUnresolved() when the value names something; Resolve, called with
// the same JSON once everything named exists, fills that in. The primary template handles
// classes registered as value types.
template <class V, class Enable = void>
struct FieldCodec {
  static const TypeInfo& Info() {
    const TypeInfo* info = TypeRegistry::Instance().Find<V>();
    if (!info)
      throw std::logic_error(std::string("FieldCodec: type not registered: ") + typeid(V).name());
    return *info;
  }
  static void Read(V& value, const nlohmann::json& json, ReadContext& context) {
    Fields::Read(Info(), &value, json, context);
  }
  static void Resolve(V& value, const nlohmann::json& json, const ReferenceResolver& resolver,
                      ReadContext& context) {
    Fields::Resolve(Info(), &value, json, resolver, context);
  }
  static void Copy(V& copy, const V& original, const CopyContext& context) {
    Fields::Copy(Info(), &copy, &original, context);
  }
  static nlohmann::json Write(const V& value) { return Fields::Write(Info(), &value); }
};

// Plain values: name nothing, and are copied as they are.
template <class V>
struct PlainCodec {
  static void Resolve(V&, const nlohmann::json&, const ReferenceResolver&, ReadContext&) {}
  static void Copy(V& copy, const V& original, const CopyContext&) { copy = original; }
};

template <>
struct FieldCodec<bool> : PlainCodec<bool> {
  static void Read(bool& value, const nlohmann::json& json, ReadContext& context) {
    if (!json.is_boolean()) return context.Error("expected a boolean, got " + Describe(json));
    value = json.get<bool>();
  }
  static nlohmann::json Write(bool value) { return value; }
};

template <class V>
struct FieldCodec<V, std::enable_if_t<std::is_integral_v<V> && !std::is_same_v<V, bool>>>
    : PlainCodec<V> {
  static void Read(V& value, const nlohmann::json& json, ReadContext& context) {
    if (json.is_number_unsigned()) {
      const auto u = json.get<uint64_t>();
      if (u > static_cast<uint64_t>(std::numeric_limits<V>::max())) {
        return context.Error("integer out of range: " + Describe(json));
      }
      value = static_cast<V>(u);
    } else if (json.is_number_integer()) {
      const auto i = json.get<int64_t>();
      if (i < static_cast<int64_t>(std::numeric_limits<V>::min()) ||
          (i > 0 &&
           static_cast<uint64_t>(i) > static_cast<uint64_t>(std::numeric_limits<V>::max()))) {
        return context.Error("integer out of range: " + Describe(json));
      }
      value = static_cast<V>(i);
    } else {
      context.Error("expected an integer, got " + Describe(json));
    }
  }
  static nlohmann::json Write(V value) { return value; }
};

// Whether a number read as a double is a finite V; checked before converting, since a double
// beyond V's range has no V to become.
template <class V>
bool FitsFloat(double d) {
  return std::isfinite(d) && std::abs(d) <= static_cast<double>(std::numeric_limits<V>::max());
}

template <class V>
struct FieldCodec<V, std::enable_if_t<std::is_floating_point_v<V>>> : PlainCodec<V> {
  static void Read(V& value, const nlohmann::json& json, ReadContext& context) {
    if (!json.is_number()) return context.Error("expected a number, got " + Describe(json));
    const double d = json.get<double>();
    if (!FitsFloat<V>(d)) return context.Error("number out of range: " + Describe(json));
    value = static_cast<V>(d);
  }
  static nlohmann::json Write(V value) { return value; }
};

template <>
struct FieldCodec<std::string> : PlainCodec<std::string> {
  static void Read(std::string& value, const nlohmann::json& json, ReadContext& context) {
    if (!json.is_string()) return context.Error("expected a string, got " + Describe(json));
    value = json.get<std::string>();
  }
  static nlohmann::json Write(const std::string& value) { return value; }
};

// Enumerations: by the names registered for them, or by number.
template <class V>
struct FieldCodec<V, std::enable_if_t<std::is_enum_v<V>>> : PlainCodec<V> {
  static void Read(V& value, const nlohmann::json& json, ReadContext& context) {
    const auto* names = TypeRegistry::Instance().EnumValues(typeid(V));
    if (json.is_string() && names) {
      for (const auto& [name, number] : *names) {
        if (name == json.get<std::string>()) {
          value = static_cast<V>(number);
          return;
        }
      }
      return context.Error("unknown value " + Describe(json) + " of " +
                           TypeRegistry::Instance().EnumName(typeid(V)));
    }
    if (json.is_number_integer()) {
      value = static_cast<V>(json.get<int64_t>());
      return;
    }
    context.Error("expected a name of " + TypeRegistry::Instance().EnumName(typeid(V)) + ", got " +
                  Describe(json));
  }
  static nlohmann::json Write(V value) {
    if (const auto* names = TypeRegistry::Instance().EnumValues(typeid(V))) {
      for (const auto& [name, number] : *names) {
        if (number == static_cast<int64_t>(value)) return name;
      }
    }
    return static_cast<int64_t>(value);
  }
};

// Layer masks: the 32-bit word itself (-1 for every layer), or a list of layer numbers.
template <>
struct FieldCodec<LayerMask> : PlainCodec<LayerMask> {
  static void Read(LayerMask& value, const nlohmann::json& json, ReadContext& context);
  static nlohmann::json Write(const LayerMask& value) { return value.value; }
};

// Reads an array of N numbers; false (with a problem recorded) otherwise.
bool ReadNumbers(const nlohmann::json& json, ReadContext& context, size_t minCount, size_t maxCount,
                 float* out);

template <glm::length_t N>
struct FieldCodec<glm::vec<N, float, glm::defaultp>>
    : PlainCodec<glm::vec<N, float, glm::defaultp>> {
  using V = glm::vec<N, float, glm::defaultp>;
  static void Read(V& value, const nlohmann::json& json, ReadContext& context) {
    float numbers[4] = {0, 0, 0, 0};
    if (ReadNumbers(json, context, N, N, numbers)) {
      for (glm::length_t i = 0; i < N; ++i)
        value[i] = numbers[i];
    }
  }
  static nlohmann::json Write(const V& value) {
    nlohmann::json json = nlohmann::json::array();
    for (glm::length_t i = 0; i < N; ++i)
      json.push_back(value[i]);
    return json;
  }
};

// Quaternions: [x, y, z, w], or three Euler angles in degrees.
template <>
struct FieldCodec<Quaternion> : PlainCodec<Quaternion> {
  static void Read(Quaternion& value, const nlohmann::json& json, ReadContext& context);
  static nlohmann::json Write(const Quaternion& value);
};

// Colours: [r, g, b] or [r, g, b, a] (alpha 1 when left out), or "#RRGGBB" / "#RRGGBBAA".
template <>
struct FieldCodec<Color> : PlainCodec<Color> {
  static void Read(Color& value, const nlohmann::json& json, ReadContext& context);
  static nlohmann::json Write(const Color& value);
};

template <class E>
struct FieldCodec<std::vector<E>> {
  static void Read(std::vector<E>& value, const nlohmann::json& json, ReadContext& context) {
    if (!json.is_array()) return context.Error("expected an array, got " + Describe(json));
    value.assign(json.size(), E());
    for (size_t i = 0; i < json.size(); ++i) {
      ReadContext::Scope scope(context, std::to_string(i));
      FieldCodec<E>::Read(value[i], json[i], context);
    }
  }
  static void Resolve(std::vector<E>& value, const nlohmann::json& json,
                      const ReferenceResolver& resolver, ReadContext& context) {
    if (!json.is_array() || json.size() != value.size()) return;
    for (size_t i = 0; i < json.size(); ++i) {
      ReadContext::Scope scope(context, std::to_string(i));
      FieldCodec<E>::Resolve(value[i], json[i], resolver, context);
    }
  }
  static void Copy(std::vector<E>& copy, const std::vector<E>& original,
                   const CopyContext& context) {
    copy.assign(original.size(), E());
    for (size_t i = 0; i < original.size(); ++i)
      FieldCodec<E>::Copy(copy[i], original[i], context);
  }
  static nlohmann::json Write(const std::vector<E>& value) {
    nlohmann::json json = nlohmann::json::array();
    for (const E& element : value)
      json.push_back(FieldCodec<E>::Write(element));
    return json;
  }
};

// Finds what a reference names: an asset, an object of the file, or a template.
Object* ResolveReference(const nlohmann::json& json, const ReferenceResolver& resolver,
                         ReadContext& context, const std::function<Object*(Object&)>& pick,
                         const std::string& expected);

template <class T>
struct FieldCodec<Ref<T>> {
  // The part of the named thing that a Ref<T> can hold: the object itself, its transform,
  // or its first component of class T.
  static Object* Pick(Object& named) {
    if (T* direct = dynamic_cast<T*>(&named)) return direct;
    if constexpr (std::is_base_of_v<Component, T>) {
      if (auto* object = dynamic_cast<SceneObject*>(&named)) return object->GetComponent<T>();
    }
    return nullptr;
  }
  static void Read(Ref<T>& value, const nlohmann::json& json, ReadContext& context) {
    value = nullptr;
    if (!json.is_null()) context.MarkUnresolved();
  }
  static void Resolve(Ref<T>& value, const nlohmann::json& json, const ReferenceResolver& resolver,
                      ReadContext& context) {
    if (json.is_null()) return;
    const TypeInfo* info = TypeRegistry::Instance().Find<T>();
    const std::string expected = info ? info->Name() : std::string("the referenced class");
    if (Object* found = ResolveReference(json, resolver, context, &Pick, expected))
      value = Ref<T>(static_cast<T*>(found));
  }
  static void Copy(Ref<T>& copy, const Ref<T>& original, const CopyContext& context) {
    Object* mapped = original ? context.Remap(original.Handle()) : nullptr;
    copy = mapped ? Ref<T>(static_cast<T*>(mapped)) : Ref<T>();
  }
  // References are not saved.
  static nlohmann::json Write(const Ref<T>&) { return nullptr; }
};

// Resolves one content binding of an event: the target object at a path, a component of
// the named class on it, and the named operation; nullptr target on a problem.
struct BindingTarget {
  Object* component = nullptr;
  const MethodInfo* method = nullptr;
};
BindingTarget ResolveBinding(const nlohmann::json& binding, const ReferenceResolver& resolver,
                             ReadContext& context);

// Events hold their content bindings: [{"target": "path", "call": "Class.Operation"}], and
// "args": [constant] to call with a constant instead of the event's arguments.
template <class... Args>
struct FieldCodec<Event<Args...>> {
  using Call = PersistentCall<Args...>;
  using Body = typename Call::Body;

  static void Read(Event<Args...>& value, const nlohmann::json& json, ReadContext& context) {
    value.PersistentCalls().clear();
    if (!json.is_array())
      return context.Error("expected an array of bindings, got " + Describe(json));
    value.PersistentCalls().resize(json.size());
    if (!json.empty()) context.MarkUnresolved();
  }

  static void Resolve(Event<Args...>& value, const nlohmann::json& json,
                      const ReferenceResolver& resolver, ReadContext& context) {
    std::vector<Call>& calls = value.PersistentCalls();
    if (!json.is_array() || json.size() != calls.size()) return;
    for (size_t i = 0; i < json.size(); ++i) {
      ReadContext::Scope scope(context, std::to_string(i));
      Bind(calls[i], json[i], resolver, context);
    }
  }

  // How operations are kept (ClassBuilder::Method): by the value types of their parameters.
  using ByValue = std::function<void(Object&, std::decay_t<Args>...)>;

  static void Bind(Call& call, const nlohmann::json& binding, const ReferenceResolver& resolver,
                   ReadContext& context) {
    const BindingTarget target = ResolveBinding(binding, resolver, context);
    if (!target.component) return;
    if (binding.contains("args")) {
      std::function<void(Object&)> fixed =
          target.method->bindConstants(binding["args"], resolver, context);
      if (!fixed) return;
      call.body = std::make_shared<const Body>([fixed](Object& object, Args...) { fixed(object); });
    } else if (const auto* fits = std::any_cast<ByValue>(&target.method->call)) {
      call.body = std::make_shared<const Body>(*fits);
    } else {
      return context.Error("operation \"" + target.method->name +
                           "\" does not fit the event's arguments");
    }
    call.target = Ref<Object>(target.component);
  }

  static void Copy(Event<Args...>& copy, const Event<Args...>& original,
                   const CopyContext& context) {
    copy.PersistentCalls() = original.PersistentCalls();
    for (Call& call : copy.PersistentCalls()) {
      Object* mapped = call.target ? context.Remap(call.target.Handle()) : nullptr;
      call.target = Ref<Object>(mapped);
    }
  }
  // Bindings are content, never saved.
  static nlohmann::json Write(const Event<Args...>&) { return nullptr; }
};

}  // namespace Engine
