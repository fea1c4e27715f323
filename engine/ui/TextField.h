#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAlignment.h"

namespace Engine {

template <class T>
class ClassBuilder;

// A text on the canvas (UTF-8), of a font size in canvas units, aligned in its rectangle.
// The text is a key of the string tables (its English wording): what shows is its translation
// in the language in use, or, given a count, the format's form for that number. Only the
// first `visibleCharacters` characters (code points, so a letter is never cut in half) of what
// shows are shown; a negative count shows them all. Texts do not take the pointer unless
// content says so, so a label over a button or over the shop never swallows a touch.
class TextField final : public Graphic {
 public:
  using Super = Graphic;
  TextField() : Graphic(false) {}

  const std::string& Text() const { return text; }
  // A new text, count, format or made text is counted as a change of the layout
  // (Transform::CountChangesIn).
  void SetText(std::string value);
  // Shows the text as a format of the number `n` ("{0} coins"), in the plural form the
  // language gives it.
  void SetCount(long long n);
  // Shows `format` (a key of the tables) with "{i}" standing for the i-th argument, each
  // argument shown in the language in use too (a day's name is given as its key; a number is
  // no key and reads as itself); with `pluralOf`, in the plural form the language gives that
  // number. It is made again when the language changes, as a plain text is.
  void SetFormat(std::string format, std::vector<std::string> arguments,
                 std::optional<long long> pluralOf = std::nullopt);
  // Shows a text already made for the player (a number, a text built from translated parts)
  // as it is, never looked up in the tables.
  void SetMadeText(std::string value);
  // What the player reads: made again only when the text, its count, the language or the
  // tables change, so drawing it allocates nothing.
  const std::string& Shown() const;
  float FontSize() const { return fontSize; }
  void SetFontSize(float size) { fontSize = size; }
  TextAlignment Alignment() const { return alignment; }
  void SetAlignment(TextAlignment a) { alignment = a; }
  int VisibleCharacters() const { return visibleCharacters; }
  void SetVisibleCharacters(int count) { visibleCharacters = count; }

  // The number of characters (code points) of what shows.
  int CharacterCount() const;
  // The part of what shows that is visible.
  std::string VisibleText() const;

  static void Reflect(ClassBuilder<TextField>& c);

 private:
  // What shows is to be made again, and the layout counts a change.
  void Changed();

  std::string text;
  float fontSize = 36.0f;
  TextAlignment alignment = TextAlignment::Center;
  int visibleCharacters = -1;
  std::optional<long long> count_;
  std::vector<std::string> arguments_;
  bool made_ = false;
  mutable std::string shown_;
  mutable bool shownValid_ = false;
  mutable uint32_t shownGeneration_ = 0;
};

}  // namespace Engine
