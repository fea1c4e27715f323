#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "engine/culture/Strings.h"

namespace Testing {

// A plain text of a table.
inline Engine::Strings::Entry TextEntry(const std::string& text) {
  Engine::Strings::Entry entry;
  entry.forms[static_cast<size_t>(Engine::PluralCategory::Other)] = text;
  return entry;
}

// A format's forms by plural category.
inline Engine::Strings::Entry FormsEntry(
    std::initializer_list<std::pair<Engine::PluralCategory, std::string>> forms) {
  Engine::Strings::Entry entry;
  entry.plural = true;
  for (const auto& [category, form] : forms)
    entry.forms[static_cast<size_t>(category)] = form;
  return entry;
}

}  // namespace Testing
