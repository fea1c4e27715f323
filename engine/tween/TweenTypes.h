#pragma once

namespace Engine {

// Registers the tween classes and enumerations content can name. Safe to call more than once.
void RegisterTweenTypes();

}  // namespace Engine
