/*
 * Removes the temporary files a save left behind when its writing process died. Each entry in the
 * save's folder whose name parses as that save's temporary is unlinked once its writer no longer
 * exists.
 */
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "Holdkald.h"
#include "PosixFd.h"

namespace gem::platform {

namespace {

// The process that wrote the temporary file `navn` of `fil`, if it is one: a save's new file is
// named ".NAVN.gem.<pid>-<n>.tmp" while it is written.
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
  // The number must be followed by '-': ".Ole.gem.1234-2.tmp" gives 1234, while
  // ".Ole.gem.1234.tmp" or a pid of 0 gives nothing.
  if (fejl != std::errc() || pid <= 0 || slut == midte.data() + midte.size() || *slut != '-') {
    return std::nullopt;
  }
  return pid;
}

}  // namespace

void posix::fjernEfterladte(const std::filesystem::path& fil) {
  const std::filesystem::path mappe = fil.has_parent_path() ? fil.parent_path() : ".";
  std::error_code fejl;
  for (std::filesystem::directory_iterator i(mappe, fejl), slut; !fejl && i != slut;
       i.increment(fejl)) {
    const std::optional<pid_t> pid = skriver(i->path().filename().string(), fil);
    // Signal 0 only probes the process. Only ESRCH, no such process, removes the file, so the file
    // of a running writer stays, even one this process may not signal.
    if (pid && posix::holdkald().kill(*pid, 0) != 0 && errno == ESRCH) {
      ::unlink(i->path().c_str());
    }
  }
}

}  // namespace gem::platform
