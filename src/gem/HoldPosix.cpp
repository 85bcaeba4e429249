#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <string>
#include <system_error>
#include <utility>

#include "Hold.h"
#include "Holdkald.h"
#include "PosixFd.h"

namespace gem::platform {

namespace {

// True while `fd` is still the file at `sti`: a game letting go removes the file, and one that
// opened it just before may lock what no longer has a name.
bool harNavnet(int fd, const std::filesystem::path& sti) {
  struct stat aaben {};
  struct stat navngivet {};
  return ::fstat(fd, &aaben) == 0 && ::stat(sti.c_str(), &navngivet) == 0 &&
         aaben.st_dev == navngivet.st_dev && aaben.st_ino == navngivet.st_ino;
}

void skrivHolder(int fd) {
  std::array<char, 256> vaert{};
  if (::gethostname(vaert.data(), vaert.size() - 1) != 0) vaert[0] = '\0';
  const std::string hvem = std::to_string(::getpid()) + " " + vaert.data() + "\n";
  if (::ftruncate(fd, 0) == 0) {
    try {
      posix::skrivAlt(fd, hvem);
    } catch (const std::system_error&) {
      // What the file says is for a person who looks; the lock is what holds.
    }
  }
}

}  // namespace

posix::Holdkald& posix::holdkald() {
  static Holdkald kald;
  return kald;
}

// A lock the system lets go of with the process: a game that died leaves a file no one holds.
bool Hold::tag(const std::filesystem::path& fil) {
  std::filesystem::path sti = holdFil(fil);
  while (true) {
    posix::Fd fd(::open(sti.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
    if (fd.get() < 0) break;
    if (posix::holdkald().flock(fd.get(), LOCK_EX | LOCK_NB) != 0) {
      if (errno == EWOULDBLOCK) return false;
      break;
    }
    if (!harNavnet(fd.get(), sti)) continue;
    skrivHolder(fd.get());
    // A game that died in the middle of writing this save left its new file; the game that now
    // holds the save clears it away at once, whether or not it ever saves.
    posix::fjernEfterladte(fil);
    *this = Hold(std::move(sti), fd.overdrag());
    return true;
  }
  *this = Hold();
  return true;
}

// Removed while still locked, so that no other game takes a file that is about to go.
void Hold::slip() noexcept {
  if (haandtag_ == kIngen) return;
  posix::holdkald().unlink(sti_.c_str());
  ::close(static_cast<int>(haandtag_));
  haandtag_ = kIngen;
}

}  // namespace gem::platform
