#include "game/ui/OrderOverlaySymbols.h"
