#pragma once

// Registers the save-game classes: the progress record and its manager. Needs the engine's
// types registered first. Safe to call more than once.
void RegisterSaveTypes();
