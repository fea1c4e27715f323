/*
 * Resolves text keys through per-language tables and fills numbered placeholders. All functions
 * share one process-wide State: SetTables and UseLanguage write it, and lookups read it, trying
 * the table in use, then English, then falling back to the key itself. Plural picks a form through
 * Culture's rules, so UseLanguage keeps the culture on the same language as the table.
 */
#include "engine/culture/Strings.h"

#include <algorithm>
#include <utility>

#include "engine/culture/Culture.h"

namespace Engine {

struct Strings::State {
  std::map<std::string, Table> tables;
  // Both pointers aim into `tables`, so replacing the map means setting them again.
  const Table* used = nullptr;
  const Table* english = nullptr;
  std::string language = kEnglish;
  // The tag as requested, kept apart from `language`: "de-AT" served by "de" can get its own table
  // at the next SetTables.
  std::string asked = kEnglish;
  uint32_t generation = 0;
};

const std::string& Strings::Entry::Form(PluralCategory category) const {
  // Relies on PluralCategory's order and its six values matching the array's indices.
  const std::string& form = forms[static_cast<size_t>(category)];
  return form.empty() ? forms[static_cast<size_t>(PluralCategory::Other)] : form;
}

Strings::State& Strings::Shared() {
  static State state;
  return state;
}

void Strings::SetTables(std::map<std::string, Table> tables) {
  State& state = Shared();
  state.tables = std::move(tables);
  const auto english = state.tables.find(kEnglish);
  state.english = english == state.tables.end() ? nullptr : &english->second;
  // Also re-points `used`, which until here refers to the tables just replaced.
  UseLanguage(state.asked);
}

std::vector<std::string> Strings::Languages() {
  std::vector<std::string> languages;
  for (const auto& [language, table] : Shared().tables)
    languages.push_back(language);
  return languages;
}

std::vector<std::string> Strings::MissingIn(const std::string& language) {
  const State& state = Shared();
  const auto table = state.tables.find(language);
  std::vector<std::string> missing;
  if (!state.english) return missing;
  for (const auto& [key, entry] : *state.english) {
    // A language without a table lacks every English key.
    if (table == state.tables.end() || !table->second.contains(key)) missing.push_back(key);
  }
  std::sort(missing.begin(), missing.end());
  return missing;
}

// The tag itself when it has a table, else its language's (the part before the first '-'),
// else "".
std::string Strings::ServingLanguage(std::string_view tag) {
  const State& state = Shared();
  // "de-AT" tries "de-AT", then "de"; a tag without '-' just tries itself twice.
  for (std::string_view candidate : {tag, tag.substr(0, tag.find('-'))}) {
    const auto found = std::find_if(state.tables.begin(), state.tables.end(), [&](const auto& t) {
      return t.first.size() == candidate.size() &&
             std::equal(t.first.begin(), t.first.end(), candidate.begin(),
                        [](char a, char b) { return (a | 0x20) == (b | 0x20); });
    });
    if (found != state.tables.end()) return found->first;
  }
  return "";
}

bool Strings::Serves(std::string_view tag) {
  return !tag.empty() && !ServingLanguage(tag).empty();
}

bool Strings::UseLanguage(std::string_view tag) {
  State& state = Shared();
  state.asked = tag;
  const std::string serving = tag.empty() ? "" : ServingLanguage(tag);
  state.language = serving.empty() ? kEnglish : serving;
  const auto table = state.tables.find(state.language);
  state.used = table == state.tables.end() ? nullptr : &table->second;
  ++state.generation;
  // Takes the serving language, not the tag asked for: English texts standing in for a missing
  // table need English plural rules.
  Culture::UseLanguage(state.language);
  return !serving.empty();
}

const std::string& Strings::Language() {
  return Shared().language;
}

uint32_t Strings::Generation() {
  return Shared().generation;
}

const Strings::Entry* Strings::Find(std::string_view key) {
  const State& state = Shared();
  for (const Table* table : {state.used, state.english}) {
    if (!table) continue;
    const auto found = table->find(key);
    if (found != table->end()) return &found->second;
  }
  return nullptr;
}

std::string_view Strings::Text(std::string_view key) {
  const Entry* entry = Find(key);
  // The view points into a table or at the caller's key, so it must not outlive either; SetTables
  // ends the former.
  return entry ? std::string_view(entry->Form(PluralCategory::Other)) : key;
}

std::string Strings::Count(std::string_view key, long long n) {
  const std::string number = std::to_string(n);
  const std::string_view args[] = {number};
  return Plural(key, n, args);
}

std::string Strings::Plural(std::string_view key, long long n,
                            std::span<const std::string_view> args) {
  const Entry* entry = Find(key);
  const std::string_view form =
      entry ? std::string_view(entry->Form(Culture::Plural(static_cast<double>(n)))) : key;
  return Fill(form, args);
}

std::string Strings::Format(std::string_view key, std::initializer_list<std::string_view> args) {
  return Fill(Text(key), args);
}

std::string Strings::Fill(std::string_view form, std::initializer_list<std::string_view> args) {
  return Fill(form, std::span<const std::string_view>(args.begin(), args.size()));
}

std::string Strings::Fill(std::string_view form, std::span<const std::string_view> args) {
  std::string filled;
  filled.reserve(form.size());
  // One pass over the form only, so braces inside an argument are never expanded. With arguments
  // "3" and "10", "{0} / {1} {2}" gives "3 / 10 {2}".
  for (size_t at = 0; at < form.size(); ++at) {
    // "{i}" with a single digit i names an argument; anything else is the text's own.
    if (form[at] == '{' && at + 2 < form.size() && form[at + 2] == '}' && form[at + 1] >= '0' &&
        form[at + 1] <= '9' && static_cast<size_t>(form[at + 1] - '0') < args.size()) {
      filled += args[static_cast<size_t>(form[at + 1] - '0')];
      // The loop's own increment steps over the third character.
      at += 2;
    } else {
      filled += form[at];
    }
  }
  return filled;
}

}  // namespace Engine
