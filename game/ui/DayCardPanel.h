#pragma once

#include <cstdint>
#include <string>

#include "base/ui/BasePanel.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextField.h"
#include "game/ui/DayWords.h"

// The card shown before a day's first customer: which day it is, its goal and how many
// customers come. A tap anywhere on it (its start button covers it), or its time on show in
// game time, starts the day: OnStart is raised once each time the card is shown. A paused game
// keeps the card up, since its time stands still.
class DayCardPanel final : public Tavik::Base::BasePanel {
 public:
  using Super = Tavik::Base::BasePanel;
  // How long the card stays up without a tap, in seconds of game time.
  static constexpr float kShowSeconds = 3.0f;

  // Fills the card in; a goal of 0 says there is none.
  void ShowDay(int32_t day, const std::string& name, int32_t coinGoal, int32_t customers);
  Engine::Event<>& OnStart() { return start; }
  const Engine::Button* StartButton() const { return startButton.Get(); }

  static void Reflect(Engine::ClassBuilder<DayCardPanel>& c);

 protected:
  void Wake() override;
  void OnEnable() override;
  void Update() override;

 private:
  void Start();

  Engine::Ref<Engine::Button> startButton;
  Engine::Ref<Engine::TextField> title;
  Engine::Ref<Engine::TextField> goal;
  Engine::Ref<Engine::TextField> customers;
  Engine::Ref<DayWords> dayWords;
  Engine::Event<> start;
  float shownFor = 0.0f;
  bool started = false;
};
