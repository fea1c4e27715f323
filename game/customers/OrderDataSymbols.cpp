#include "game/customers/OrderDataSymbols.h"

#include "engine/content/ClassBuilder.h"
