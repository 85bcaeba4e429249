#include "Hold.h"

namespace gem::platform {

// The page lets one tab at a time play on a world's saves, and its file system has no lock that
// another tab could see: a hold here would guard nothing, so every save is free. Holding nothing
// leaves no file to be kept in the browser either.
bool Hold::tag(const std::filesystem::path&) {
  return true;
}

void Hold::slip() noexcept {}

}  // namespace gem::platform
