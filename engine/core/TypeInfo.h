#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/ComponentRequirement.h"
#include "engine/core/FieldInfo.h"
#include "engine/core/MethodInfo.h"
#include "engine/core/Object.h"

namespace Engine {

class SceneObject;

// What the engine knows about a class that content can name: its base, fields and
// operations for the content layer, and for the core the per-frame notifications it
// implements and the components it requires. Made once by the class's registration.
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

  // A bit per Behaviour::Hook the class implements (behaviours only), decided from its type.
  uint8_t Hooks() const { return hooks_; }
  // Own requirements and inherited ones, base ones first.
  const std::vector<ComponentRequirement>& Requirements() const { return requirements_; }

  // Whether instances of this asset class instantiate the templates they name (a list of
  // levels), so that the content check follows their references (InstantiationGraph).
  bool InstantiatesWhatItNames() const { return instantiatesWhatItNames_; }
  // The asset classes whose instances' templates a component of this class instantiates
  // without naming those assets in a field (it reaches them through the game's set-up).
  const std::vector<std::type_index>& InstantiatesWhatAssetsName() const {
    return instantiatesThrough_;
  }

 private:
  template <class T>
  friend class ClassBuilder;
  friend class TypeRegistry;

  std::string name_;
  std::type_index type_ = typeid(void);
  Kind kind_ = Kind::Value;
  const TypeInfo* base_ = nullptr;
  std::vector<FieldInfo> fields_;
  std::vector<MethodInfo> methods_;
  std::vector<ComponentRequirement> requirements_;
  bool instantiatesWhatItNames_ = false;
  std::vector<std::type_index> instantiatesThrough_;
  uint8_t hooks_ = 0;
  std::function<std::unique_ptr<Object>()> create_;
  std::function<void*(Object&)> cast_;
  std::function<Object*(SceneObject&)> findOn_;
};

}  // namespace Engine
