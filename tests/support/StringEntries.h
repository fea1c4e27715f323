#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "engine/culture/Strings.h"

namespace Engine::Testing {

// A plain text of a table.
inline Strings::Entry TextEntry(const std::string& text) {
  Strings::Entry entry;
  entry.forms[static_cast<size_t>(PluralCategory::Other)] = text;
  return entry;
}

// A format's forms by plural category.
inline Strings::Entry FormsEntry(std::initializer_list<std::pair<PluralCategory, std::string>> forms) {
  Strings::Entry entry;
  entry.plural = true;
  for (const auto& [category, form] : forms)
    entry.forms[static_cast<size_t>(category)] = form;
  return entry;
}

}  // namespace Engine::Testing
