#include "game/ui/MainPanel.h"

#include "engine/content/ClassBuilder.h"
