#pragma once

#include "base/core/Singleton.h"
#include "game/core/LabelVars.h"

class Main;

// The holder of the game's configuration as the folders below the flow reach it: the game's
// entry (Main, in the flow) is the one class that plays it, and it is found as any singleton
// is (GameSettings::Instance()), so that the label reads its settings without including the
// flow above it.
class GameSettings : public Tavik::Base::Singleton<GameSettings> {
 public:
  // The potion label's part of the configuration; NullReferenceError naming the holder when
  // it has no configuration.
  virtual const LabelVars& LabelSettings() const = 0;

 private:
  // Main alone derives from it, so a holder found is always a Main (Main::Instance() relies
  // on that).
  friend class Main;
  GameSettings() = default;
};
