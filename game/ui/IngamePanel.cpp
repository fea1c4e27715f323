#include "game/ui/IngamePanel.h"

#include "engine/content/ClassBuilder.h"
