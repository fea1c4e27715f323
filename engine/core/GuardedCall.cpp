/*
 * Rethrows the exception being handled to sort it by type and log it.
 */
#include "engine/core/GuardedCall.h"

#include <exception>

#include "engine/core/Log.h"

namespace Engine {

void LogCurrentException() noexcept {
  try {
    // With no exception being handled, a bare throw calls std::terminate.
    throw;
  } catch (const std::exception& error) {
    Log::Exception(error);
  } catch (...) {
    Log::Error("unknown exception in user code");
  }
}

}  // namespace Engine
