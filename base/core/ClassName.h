#pragma once

#include <string>
#include <typeinfo>

namespace Tavik::Base {

// The name of a class as written in its declaration, without namespaces or enclosing
// classes: "LevelMode" for ::LevelMode, "Main" for Tavik::Base::Main. Template arguments are
// kept as the compiler spells them. For log messages and for naming made-up objects.
std::string ClassName(const std::type_info& type);
// The same with its namespaces: "Tavik::Base::MainPanel".
std::string FullClassName(const std::type_info& type);

}  // namespace Tavik::Base
