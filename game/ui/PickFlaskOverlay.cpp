#include "game/ui/PickFlaskOverlay.h"

#include "engine/content/ClassBuilder.h"
