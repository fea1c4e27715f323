#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/content/FieldCodec.h"
#include "engine/culture/Culture.h"

namespace Tavik::Base {

// Base of typed identifiers: an id is a text, and T (used by no member) keeps ids of
// different kinds apart as different C++ types. Concrete id classes derive from it; the
// class itself is abstract.
//
// Equality and hashing are ordinal (byte for byte); ordering uses the collation of the
// user's language (Engine::Culture). The two differ on purpose: texts that the language
// collates alike compare as 0 while staying unequal, so an id stays a key that never merges
// with another.
// In content a field of a concrete id class holds its text: "potion": "elixir-3".
template <class T>
class TavikId {
 public:
  using TavikIdKind = T;

  TavikId() = default;
  explicit TavikId(std::string id) : id(std::move(id)) {}
  // A null text is no id (and would be undefined behaviour for std::string).
  TavikId(std::nullptr_t) = delete;
  TavikId(const TavikId& other) = default;
  TavikId& operator=(const TavikId& other) = default;
  virtual ~TavikId() = 0;

  const std::string& Id() const { return id; }
  operator const std::string&() const { return id; }

  // Whether other exists and has the same text. Two ids of different concrete classes of
  // the same kind T are equal when their texts are.
  virtual bool Equals(const TavikId* other) const { return other && id == other->id; }
  virtual std::size_t GetHashCode() const { return std::hash<std::string>{}(id); }
  virtual std::string ToString() const { return id; }
  // Negative, zero or positive as this text collates before, with or after other's.
  virtual int CompareTo(const TavikId& other) const {
    return Engine::Culture::Compare(id, other.id);
  }

  bool IsEmpty() const { return id.empty(); }
  // True for a missing id (nullptr) and for an empty one.
  static bool IsNullOrEmpty(const TavikId* id) { return !id || id->IsEmpty(); }

  // A D made by its parameterless constructor, with its text then set to `text` (whatever
  // that constructor put there is replaced).
  template <class D>
  static D Create(std::string text) {
    D made = Empty<D>();
    static_cast<TavikId&>(made).id = std::move(text);
    return made;
  }
  template <class D>
  static D Empty() {
    static_assert(std::is_base_of_v<TavikId, D>, "D must be an id class of this kind");
    return D();
  }

  // Through the virtual Equals, so a subclass's own equality applies.
  friend bool operator==(const TavikId& left, const TavikId& right) { return left.Equals(&right); }

  // For unordered containers: std::unordered_map<D, V, D::Hash>.
  struct Hash {
    std::size_t operator()(const TavikId& id) const { return id.GetHashCode(); }
  };

 private:
  std::string id;
};

template <class T>
TavikId<T>::~TavikId() = default;

template <class V>
concept HasTavikIdKind = requires {
  typename V::TavikIdKind;
};

// A concrete id class (or the base itself) of any kind.
template <class V>
concept IsTavikId = HasTavikIdKind<V> && std::derived_from<V, TavikId<typename V::TavikIdKind>>;

}  // namespace Tavik::Base

namespace Engine {

// A concrete id in content is its text.
template <class V>
struct FieldCodec<V, std::enable_if_t<Tavik::Base::IsTavikId<V>>> : PlainCodec<V> {
  static void Read(V& value, const nlohmann::json& json, ReadContext& context) {
    if (!json.is_string()) return context.Error("expected a string, got " + Describe(json));
    value =
        Tavik::Base::TavikId<typename V::TavikIdKind>::template Create<V>(json.get<std::string>());
  }
  static nlohmann::json Write(const V& value) { return value.Id(); }
};

}  // namespace Engine
