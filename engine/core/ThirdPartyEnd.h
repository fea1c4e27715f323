// Closes a stretch that ThirdPartyBegin.h opened. No include guard.
#if defined(__clang__)
#pragma clang diagnostic pop
#elif defined(__GNUC__)
#pragma GCC diagnostic pop
#endif
