#pragma once

#include "engine/core/Handle.h"

namespace Engine {

// A slot in the object table (see ObjectTable).
struct ObjectTag;
using ObjectHandle = Handle<ObjectTag>;
using ObjectHandleHash = HandleHash<ObjectTag>;

}  // namespace Engine
