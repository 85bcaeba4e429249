#include "PosixFd.h"

// The page's files live in the tab's memory and each is written whole by one call, so no game
// there dies in the middle of writing one, and every game on the page has the same process id:
// there is never anything to clear away, nor a way to tell whose it would be.
void gem::platform::posix::fjernEfterladte(const std::filesystem::path&) {}
