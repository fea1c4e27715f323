/*
 * Turns a content folder's string files into one table per file stem and hands them to Strings in
 * a single call. Each file gets its own ReadContext, so a problem carries that file's name, and a
 * bad entry is dropped while the rest of its table is kept. The check for missing translations
 * asks Strings itself, so it runs after the tables are handed over.
 */
#include "engine/content/StringFiles.h"

#include <array>
#include <string_view>

#include "engine/content/ContentFiles.h"
#include "engine/content/ReadContext.h"
#include "engine/core/Log.h"

namespace Engine {

namespace {

// The plural categories as the tables name them, in PluralCategory's order.
constexpr std::array<std::string_view, 6> kCategories = {"zero", "one", "two",
                                                          "few",  "many", "other"};

// The position found doubles as the index into an entry's forms: "few" gives 3, an unknown name
// -1, which must be ruled out before the cast to size_t.
int CategoryIndex(std::string_view name) {
  for (size_t i = 0; i < kCategories.size(); ++i) {
    if (kCategories[i] == name) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

void StringFiles::Load(const std::filesystem::path& folder, ContentProblems& problems) {
  std::map<std::string, Strings::Table> tables;
  for (const ContentFiles::File& file : ContentFiles::Read(folder, "strings", false, problems)) {
    ReadContext context(file.name, problems);
    tables[file.stem] = Read(file.json, context);
  }
  Strings::SetTables(std::move(tables));
  WarnMissing();
}

Strings::Table StringFiles::Read(const nlohmann::json& json, ReadContext& context) {
  Strings::Table table;
  if (!json.is_object()) {
    context.Error("expected an object of texts by their English key, got " + Describe(json));
    return table;
  }
  for (const auto& [key, value] : json.items()) {
    const ReadContext::Scope scope(context, key);
    Strings::Entry entry;
    // The entry is fresh for each key, so forms filled before a failure are discarded with it.
    if (ReadEntry(value, entry, context)) table.emplace(key, std::move(entry));
  }
  return table;
}

bool StringFiles::ReadEntry(const nlohmann::json& value, Strings::Entry& entry,
                            ReadContext& context) {
  const auto other = static_cast<size_t>(PluralCategory::Other);
  if (value.is_string()) {
    entry.forms[other] = value.get<std::string>();
    return true;
  }
  // The order matters: indexing a const JSON object by an absent key is undefined, so contains()
  // has to come first.
  if (!value.is_object() || !value.contains("other") || !value["other"].is_string()) {
    context.Error("expected a text, or its forms by plural category with \"other\", got " +
                  Describe(value));
    return false;
  }
  entry.plural = true;
  for (const auto& [name, form] : value.items()) {
    const int index = CategoryIndex(name);
    if (index < 0 || !form.is_string()) {
      // Adds the category to the path, so the problem points at the form and not just its key.
      const ReadContext::Scope scope(context, name);
      context.Error("expected a text for a plural category (zero, one, two, few, "
                             "many, other), got " + Describe(form));
      return false;
    }
    entry.forms[static_cast<size_t>(index)] = form.get<std::string>();
  }
  return true;
}

void StringFiles::WarnMissing() {
  for (const std::string& language : Strings::Languages()) {
    const std::vector<std::string> missing = Strings::MissingIn(language);
    if (missing.empty()) continue;
    std::string message = "strings/" + language + ".json: " + std::to_string(missing.size()) +
                          " text(s) have no translation and read in English:";
    for (const std::string& key : missing)
      message += " \"" + key + "\"";
    Log::Warning(message);
  }
}

}  // namespace Engine
