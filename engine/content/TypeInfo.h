#pragma once

#include <any>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"

namespace Engine {

class CopyContext;
class ReadContext;
class ReferenceResolver;
class SceneObject;

// One registered field. `object` points at an instance of the class that declared it.
// Reading takes what the JSON holds at once; what it names (references, event bindings)
// is filled in by `resolve` once everything named exists.
struct FieldInfo {
  std::string name;
  std::function<void(void* object, const nlohmann::json& value, ReadContext& context)> read;
  std::function<void(void* object, const nlohmann::json& value, const ReferenceResolver& resolver,
                     ReadContext& context)>
      resolve;
  std::function<void(void* copy, const void* original, const CopyContext& context)> copy;
  std::function<nlohmann::json(const void* object)> write;
};

// One registered operation that content may bind an event to.
struct MethodInfo {
  std::string name;
  int arity = 0;
  // A std::function<void(Object&, P...)> for the operation's exact parameters P.
  std::any call;
  // Binds the operation to constant arguments read from JSON and resolved at once (it is
  // called while references are resolved); empty on a problem.
  std::function<std::function<void(Object&)>(
      const nlohmann::json& arguments, const ReferenceResolver& resolver, ReadContext& context)>
      bindConstants;
};

// What the engine knows about a class that content can name.
class TypeInfo {
 public:
  enum class Kind { Component, Asset, Value };

  const std::string& Name() const { return name_; }
  std::type_index Type() const { return type_; }
  Kind GetKind() const { return kind_; }
  const TypeInfo* Base() const { return base_; }
  bool IsA(const TypeInfo& other) const;

  // Own fields and inherited ones, base fields first.
  const std::vector<FieldInfo>& Fields() const { return fields_; }
  const FieldInfo* FindField(const std::string& name) const;
  const MethodInfo* FindMethod(const std::string& name) const;

  // A new default instance (components and assets).
  std::unique_ptr<Object> Create() const { return create_ ? create_() : nullptr; }
  bool CanCreate() const { return static_cast<bool>(create_); }
  // This class's view of an instance, for the field accessors.
  void* Cast(Object& object) const { return cast_(object); }
  // The first component of this class on an object, or nullptr (components only).
  Object* FindOn(SceneObject& object) const { return findOn_ ? findOn_(object) : nullptr; }

 private:
  template <class T>
  friend class ClassBuilder;
  template <class T>
  friend const TypeInfo& RegisterClass(const std::string& name);
  friend class TypeRegistry;

  std::string name_;
  std::type_index type_ = typeid(void);
  Kind kind_ = Kind::Value;
  const TypeInfo* base_ = nullptr;
  std::vector<FieldInfo> fields_;
  std::vector<MethodInfo> methods_;
  std::function<std::unique_ptr<Object>()> create_;
  std::function<void*(Object&)> cast_;
  std::function<Object*(SceneObject&)> findOn_;
};

// Every class content can name, by name and by C++ type. Filled once at start-up by each
// library's explicit registration list; main thread only.
class TypeRegistry {
 public:
  static TypeRegistry& Instance();

  const TypeInfo* Find(const std::string& name) const;
  const TypeInfo* Find(std::type_index type) const;
  template <class T>
  const TypeInfo* Find() const {
    return Find(std::type_index(typeid(T)));
  }

  // Names for the values of an enumeration, so content can write "TakeOrder".
  void AddEnum(std::type_index type, std::string name,
               std::vector<std::pair<std::string, int64_t>> values);
  const std::vector<std::pair<std::string, int64_t>>* EnumValues(std::type_index type) const;
  const std::string& EnumName(std::type_index type) const;

  TypeInfo& Add(std::unique_ptr<TypeInfo> type);

 private:
  struct EnumInfo {
    std::string name;
    std::vector<std::pair<std::string, int64_t>> values;
  };
  std::vector<std::unique_ptr<TypeInfo>> types_;
  std::unordered_map<std::string, TypeInfo*> byName_;
  std::unordered_map<std::type_index, TypeInfo*> byType_;
  std::unordered_map<std::type_index, EnumInfo> enums_;
};

}  // namespace Engine
