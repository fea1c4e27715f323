#pragma once

// The declarations of stb_truetype (with stb_rect_pack first, for packing the atlas); the
// implementations are compiled once, in StbLibraries.cpp.
#include <stb/stb_rect_pack.h>
#include <stb/stb_truetype.h>
