#pragma once

// Registers every game class that content can name, after the base library's (and so the
// engine's). Safe to call more than once.
void RegisterGameTypes();
