#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "GemPlatform.h"

namespace gem::platform {

namespace {

// A file descriptor closed when it goes out of scope, unless closed before.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  int luk() {
    const int r = ::close(fd_);
    fd_ = -1;
    return r;
  }
  // The descriptor, now the caller's to close.
  int overdrag() { return std::exchange(fd_, -1); }

 private:
  int fd_;
};

[[noreturn]] void fejl(const std::string& hvad) {
  throw std::system_error(errno, std::generic_category(), hvad);
}

void skrivAlt(int fd, std::string_view indhold) {
  while (!indhold.empty()) {
    const ssize_t n = ::write(fd, indhold.data(), indhold.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) fejl("write");
    indhold.remove_prefix(static_cast<std::size_t>(n));
  }
}

// The new file lies beside the old one, under a name of this process alone, so two games
// saving at once never write into the same file.
std::filesystem::path midlertidig(const std::filesystem::path& fil) {
  static unsigned taeller = 0;
  std::string navn = ".";
  navn += fil.filename().string() + "." + std::to_string(::getpid()) + "-" +
          std::to_string(++taeller) + ".tmp";
  return fil.parent_path() / navn;
}

// The process that wrote the temporary file `navn` of `fil`, if it is one.
std::optional<pid_t> skriver(const std::string& navn, const std::filesystem::path& fil) {
  const std::string foran = "." + fil.filename().string() + ".";
  const std::string bagved = ".tmp";
  if (navn.size() <= foran.size() + bagved.size() || !navn.starts_with(foran) ||
      !navn.ends_with(bagved)) {
    return std::nullopt;
  }
  const std::string_view midte =
      std::string_view(navn).substr(foran.size(), navn.size() - foran.size() - bagved.size());
  pid_t pid = 0;
  const auto [slut, fejl] = std::from_chars(midte.data(), midte.data() + midte.size(), pid);
  if (fejl != std::errc() || pid <= 0 || slut == midte.data() + midte.size() || *slut != '-') {
    return std::nullopt;
  }
  return pid;
}

// A game killed while it wrote leaves its new file behind. The next game to write the same file
// removes what such a game left, and only that: the same file's new files from processes that
// are gone, never another file's.
void fjernEfterladte(const std::filesystem::path& fil) {
  const std::filesystem::path mappe = fil.has_parent_path() ? fil.parent_path() : ".";
  std::error_code fejl;
  for (std::filesystem::directory_iterator i(mappe, fejl), slut; !fejl && i != slut;
       i.increment(fejl)) {
    const std::optional<pid_t> pid = skriver(i->path().filename().string(), fil);
    if (pid && ::kill(*pid, 0) != 0 && errno == ESRCH) ::unlink(i->path().c_str());
  }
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
  fjernEfterladte(fil);
  NyFil ny(fil, indhold);
  ny.erstat(fil);
}

bool skrivAtomiskSomNy(const std::filesystem::path& fil, std::string_view indhold) {
  fjernEfterladte(fil);
  NyFil ny(fil, indhold);
  return ny.tagNavn(fil);
}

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
      skrivAlt(fd, hvem);
    } catch (const std::system_error&) {
      // What the file says is for a person who looks; the lock is what holds.
    }
  }
}

}  // namespace

// A lock the system lets go of with the process: a game that died leaves a file no one holds.
std::optional<Hold> Hold::tag(const std::filesystem::path& fil) {
  const std::filesystem::path sti = holdFil(fil);
  while (true) {
    Fd fd(::open(sti.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
    if (fd.get() < 0) return Hold(sti, kIngen);
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) {
      if (errno == EWOULDBLOCK) return std::nullopt;
      return Hold(sti, kIngen);
    }
    if (!harNavnet(fd.get(), sti)) continue;
    skrivHolder(fd.get());
    const int holdt = fd.get();
    static_cast<void>(fd.overdrag());
    return Hold(sti, holdt);
  }
}

// Removed while still locked, so that no other game takes a file that is about to go.
void Hold::slip() noexcept {
  if (haandtag_ == kIngen) return;
  ::unlink(sti_.c_str());
  ::close(static_cast<int>(haandtag_));
  haandtag_ = kIngen;
}

}  // namespace gem::platform
