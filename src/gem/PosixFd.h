#pragma once

#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

// What the POSIX saves and holds share of the system's file calls.
namespace gem::platform::posix {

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

[[noreturn]] inline void fejl(const std::string& hvad) {
  throw std::system_error(errno, std::generic_category(), hvad);
}

inline void skrivAlt(int fd, std::string_view indhold) {
  while (!indhold.empty()) {
    const ssize_t n = ::write(fd, indhold.data(), indhold.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) fejl("write");
    indhold.remove_prefix(static_cast<std::size_t>(n));
  }
}

// A game killed while it wrote leaves its new file behind. This removes what such games left of
// `fil`, and only that: the same file's new files from processes that are gone, never another
// file's.
void fjernEfterladte(const std::filesystem::path& fil);

}  // namespace gem::platform::posix
