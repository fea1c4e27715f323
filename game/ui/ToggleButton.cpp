/*
 * Keeps an on/off state and its label in step and reports flips to listeners. A click runs Toggle,
 * which changes the state through SetIsOn and then raises the event.
 */
#include "game/ui/ToggleButton.h"

#include "engine/content/ClassBuilder.h"
#include "engine/ui/Button.h"
#include "game/core/Required.h"

void ToggleButton::SetIsOn(bool on) {
  isOn = on;
  ShowState();
}

void ToggleButton::Toggle() {
  SetIsOn(!isOn);
  // Raised last: clicking a button that is on hands listeners false when IsOn() and the label
  // already say off.
  onChanged.Invoke(isOn);
}

void ToggleButton::Wake() {
  Required(GetComponent<Engine::Button>(), *this, "no Button")
      .OnClick()
      .AddListener(Engine::Callback<>(this, &ToggleButton::Toggle));
  // Writes the label for the starting state, before any click.
  ShowState();
}

void ToggleButton::ShowState() {
  if (Engine::TextField* text = label.Get()) text->SetText(isOn ? onText : offText);
}

void ToggleButton::Reflect(Engine::ClassBuilder<ToggleButton>& c) {
  c.Field("isOn", &ToggleButton::isOn)
      .Field("label", &ToggleButton::label)
      .Field("onText", &ToggleButton::onText)
      .Field("offText", &ToggleButton::offText)
      .Field("onChanged", &ToggleButton::onChanged)
      .Method("Toggle", &ToggleButton::Toggle)
      .RequireComponent<Engine::Button>();
}
