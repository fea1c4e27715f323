#include "game/customers/OrderData.h"

#include "engine/content/ClassBuilder.h"

void OrderData::Reflect(Engine::ClassBuilder<OrderData>& /*c*/) {}
