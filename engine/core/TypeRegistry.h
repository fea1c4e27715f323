#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/TypeInfo.h"

namespace Engine {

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
