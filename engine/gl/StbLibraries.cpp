// The implementations of the stb libraries the GL backend uses, compiled once, here, and
// kept out of the warnings the rest of the code is held to.
#include "engine/core/ThirdPartyBegin.h"
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
#include "engine/core/ThirdPartyEnd.h"
