#pragma once

// What the player chose on the pause panel. Kept for the run only; whoever makes it last
// (a save, the sound) replaces this with their own.
struct PlayerSettings {
  bool sound = true;
  bool vibration = true;
};
