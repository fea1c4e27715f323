#include "game/ui/OrderOverlayInstanceBase.h"

#include "engine/content/ClassBuilder.h"
