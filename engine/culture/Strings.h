#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/culture/PluralCategory.h"

namespace Engine {

// The texts a player reads, in the language in use: one table per language, keyed by the
// English text, so that content and code name a text by what it says in English and a text
// without a translation still reads. A text built with a number is a format: "{0}" stands for
// the number, and the table gives it a form per plural category ("{0} coin", "{0} coins";
// Russian has three), chosen by the culture's plural rules.
//
// Like the culture, it is the process's: the tables are those of the content loaded last, the
// language the one chosen last. Main thread only. Reading a text allocates nothing; the
// number's forms allocate their result.
class Strings {
 public:
  static constexpr const char* kEnglish = "en";

  // One text of a table: a plain text (in Other), or the forms of a format by category; an
  // empty form is one the language does not use, and Other stands in for it.
  struct Entry {
    std::array<std::string, 6> forms;
    bool plural = false;
    const std::string& Form(PluralCategory category) const;
  };
  struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
  };
  using Table = std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>>;

  // Replaces every table (by language code: "en", "de", "pt-BR") and picks the language
  // again from the tag last asked for.
  static void SetTables(std::map<std::string, Table> tables);
  // The languages that have a table, in code order.
  static std::vector<std::string> Languages();
  // The English keys that `language`'s table lacks, in key order.
  static std::vector<std::string> MissingIn(const std::string& language);

  // Uses the table that best serves a BCP 47 tag ("de-AT" is served by "de", a language
  // without a table by English) and that language's plural rules and order; false when no
  // table serves the tag itself, so that a caller can try its next preference.
  static bool UseLanguage(std::string_view tag);
  // Whether a table serves the tag (its own or its language's).
  static bool Serves(std::string_view tag);
  // The language of the table in use ("en" when there are no tables).
  static const std::string& Language();
  // Counts every change of language or tables, so that what shows a text knows to read it
  // again.
  static uint32_t Generation();

  // The text in the language in use: its translation, else the English table's, else the key.
  static std::string_view Text(std::string_view key);
  // A format's form for the number `n` with the number in place of "{0}".
  static std::string Count(std::string_view key, long long n);
  // A format with each "{i}" replaced by the i-th argument.
  static std::string Format(std::string_view key, std::initializer_list<std::string_view> args);
  // A format's form for the number `n`, with each "{i}" replaced by the i-th argument: for a
  // text with more numbers than one ("{0} / {1} coins" takes the form of its goal).
  static std::string Plural(std::string_view key, long long n,
                            std::span<const std::string_view> args);
  // Puts the arguments into an already chosen form.
  static std::string Fill(std::string_view form, std::initializer_list<std::string_view> args);
  static std::string Fill(std::string_view form, std::span<const std::string_view> args);

 private:
  struct State;
  static State& Shared();
  static const Entry* Find(std::string_view key);
  static std::string ServingLanguage(std::string_view tag);
};

}  // namespace Engine
