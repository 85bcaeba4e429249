#pragma once

#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include <functional>

namespace gem::platform::posix {

// The system calls at which two games meet at a save: locking the hold's file, removing it, and
// asking whether a writer still runs. A test replaces one to play another game's steps between two
// of this game's, in a chosen order, or to give the answer the system gives about another user's
// process; the game itself never replaces them.
struct Holdkald {
  std::function<int(int, int)> flock = ::flock;
  std::function<int(const char*)> unlink = ::unlink;
  std::function<int(pid_t, int)> kill = ::kill;
};

Holdkald& holdkald();

}  // namespace gem::platform::posix
