#pragma once

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAlignment.h"

namespace Engine {

template <class T>
class ClassBuilder;

// A text on the canvas (UTF-8), of a font size in canvas units, aligned in its rectangle.
// Only the first `visibleCharacters` characters (code points, so a letter is never cut in
// half) are shown; a negative count shows them all. Texts do not take the pointer unless
// content says so, so a label over a button or over the shop never swallows a touch.
class TextField final : public Graphic {
 public:
  using Super = Graphic;
  TextField() : Graphic(false) {}

  const std::string& Text() const { return text; }
  // A new text is counted as a change of the layout (Transform::CountChangesIn).
  void SetText(std::string value);
  float FontSize() const { return fontSize; }
  void SetFontSize(float size) { fontSize = size; }
  TextAlignment Alignment() const { return alignment; }
  void SetAlignment(TextAlignment a) { alignment = a; }
  int VisibleCharacters() const { return visibleCharacters; }
  void SetVisibleCharacters(int count) { visibleCharacters = count; }

  // The number of characters (code points) of the text.
  int CharacterCount() const;
  // The part of the text that is shown.
  std::string VisibleText() const;

  static void Reflect(ClassBuilder<TextField>& c);

 private:
  std::string text;
  float fontSize = 36.0f;
  TextAlignment alignment = TextAlignment::Center;
  int visibleCharacters = -1;
};

}  // namespace Engine
