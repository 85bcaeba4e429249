#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "GemPlatform.h"
#include "PosixFd.h"

namespace gem::platform {

namespace {

using posix::Fd;
using posix::fejl;
using posix::skrivAlt;

// The new file lies beside the old one, under a name of this process alone, so two games
// saving at once never write into the same file.
std::filesystem::path midlertidig(const std::filesystem::path& fil) {
  static unsigned taeller = 0;
  std::string navn = ".";
  navn += fil.filename().string() + "." + std::to_string(::getpid()) + "-" +
          std::to_string(++taeller) + ".tmp";
  return fil.parent_path() / navn;
}

// The renaming must reach the disk too; a folder that cannot be synced is still renamed in.
void synkMappe(const std::filesystem::path& fil) {
  Fd mappe(::open(fil.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (mappe.get() >= 0) ::fsync(mappe.get());
}

// Where a file system has no hard links (the browser's), the name is claimed by creating it
// empty, which only one process can, and the new file then renamed over the claim.
bool erUdenHaardeLinks(int fejlkode) {
  return fejlkode == EPERM || fejlkode == ENOTSUP || fejlkode == EOPNOTSUPP || fejlkode == ENOSYS ||
         fejlkode == EMLINK;
}

// A file written whole and flushed to the disk beside the file it is to become; removed again
// unless it takes that file's name.
class NyFil {
 public:
  NyFil(const std::filesystem::path& fil, std::string_view indhold) : sti_(midlertidig(fil)) {
    Fd fd(::open(sti_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (fd.get() < 0) fejl("open");
    skrevet_ = true;
    skrivAlt(fd.get(), indhold);
    if (::fsync(fd.get()) != 0) fejl("fsync");
    if (fd.luk() != 0) fejl("close");
  }
  NyFil(const NyFil&) = delete;
  NyFil& operator=(const NyFil&) = delete;
  ~NyFil() {
    if (skrevet_) ::unlink(sti_.c_str());
  }

  // Renames the file to `fil`, replacing any file of that name.
  void erstat(const std::filesystem::path& fil) {
    if (::rename(sti_.c_str(), fil.c_str()) != 0) fejl("rename");
    skrevet_ = false;
    synkMappe(fil);
  }

  // Gives the file the name `fil` only while no file has it, in one step that no other process
  // can come between; false when a file has it.
  bool tagNavn(const std::filesystem::path& fil) {
    if (::link(sti_.c_str(), fil.c_str()) == 0) {
      synkMappe(fil);
      return true;
    }
    if (errno == EEXIST) return false;
    if (!erUdenHaardeLinks(errno)) fejl("link");
    Fd krav(::open(fil.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (krav.get() < 0 && errno == EEXIST) return false;
    if (krav.get() < 0) fejl("open");
    try {
      erstat(fil);
    } catch (...) {
      ::unlink(fil.c_str());
      throw;
    }
    return true;
  }

 private:
  std::filesystem::path sti_;
  bool skrevet_ = false;
};

}  // namespace

std::optional<std::filesystem::path> gemmeMappe() {
  if (const char* mappe = std::getenv("RUVOVUD_GEMMER"); mappe != nullptr && *mappe != '\0') {
    return std::filesystem::path(mappe);
  }
  // A relative XDG_DATA_HOME is to be ignored.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && *data == '/') {
    return std::filesystem::path(data) / "ruvovud";
  }
  if (const char* hjem = std::getenv("HOME"); hjem != nullptr && *hjem != '\0') {
    return std::filesystem::path(hjem) / ".local" / "share" / "ruvovud";
  }
  return std::nullopt;
}

void skrivAtomisk(const std::filesystem::path& fil, std::string_view indhold) {
  posix::fjernEfterladte(fil);
  NyFil ny(fil, indhold);
  ny.erstat(fil);
}

bool skrivAtomiskSomNy(const std::filesystem::path& fil, std::string_view indhold) {
  posix::fjernEfterladte(fil);
  NyFil ny(fil, indhold);
  return ny.tagNavn(fil);
}

}  // namespace gem::platform
