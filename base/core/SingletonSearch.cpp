/*
 * Writes the log lines for the header's First template. For two candidates, First calls
 * ReportSeveral once, then ReportCandidate with 1 and with 2.
 */
#include "base/core/SingletonSearch.h"

#include "engine/core/Log.h"

namespace Tavik::Base {

void SingletonSearch::ReportNone() {
  Engine::Log::Error("Can't find any instance of singleton");
}

void SingletonSearch::ReportSeveral() {
  Engine::Log::Error("There are more than one instances of singleton: ");
}

void SingletonSearch::ReportCandidate(size_t number, const std::string& name) {
  Engine::Log::Error("Instance " + std::to_string(number) + "  Zorbel name: " + name);
}

}  // namespace Tavik::Base
