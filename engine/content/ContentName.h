#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

namespace Engine {

// The name content uses for a C++ type: its own name without namespaces or enclosing
// classes, also inside template arguments ("Tavik::Base::Singleton<Tavik::Base::UiManager>"
// is "Singleton<UiManager>").
std::string ContentName(const std::type_info& type);
std::string WithoutQualifiers(std::string_view name);

}  // namespace Engine
