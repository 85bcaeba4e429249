/*
 * Runs a program as a child process with pipes on its standard input and output: koer runs it to
 * the end with fixed input, and Proces keeps it running for a test to write to, read from and end.
 * Both fork, set the child's environment and standard streams in start, and reap with vent, which
 * returns the exit status or the signal. koer forks a second child to write the input, so the
 * parent can read all output without the two pipes blocking each other. Proces gathers output in
 * ud_ across reads, and its vent sets pid_ to -1 so the destructor sends no second kill.
 */
#include "Proces.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace test {

namespace {

// In the child: the environment and standard input and output set, then the program.
[[noreturn]] void start(const std::vector<std::string>& argv, const Miljoe& miljoe, int ind,
                        int ud) {
  // The overwrite flag of 1 makes each entry replace an inherited value, so a later duplicate name
  // wins.
  for (const auto& [navn, vaerdi] : miljoe) setenv(navn.c_str(), vaerdi.c_str(), 1);
  dup2(ind, STDIN_FILENO);
  dup2(ud, STDOUT_FILENO);
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  // execv does no PATH search, so argv[0] must be a path; 127 is the exit status when exec fails,
  // and _exit skips the forked copy's exit handlers.
  execv(args[0], args.data());
  _exit(127);
}

Afslutning vent(int pid) {
  int status = 0;
  // Repeats the wait until waitpid succeeds, for example after an EINTR.
  while (waitpid(pid, &status, 0) < 0) {
  }
  Afslutning a;
  // Only one branch applies: an exited child keeps signal 0, and a signalled one keeps status -1.
  if (WIFEXITED(status)) a.status = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) a.signal = WTERMSIG(status);
  return a;
}

}  // namespace

Miljoe medSanitizerStatus(Miljoe miljoe) {
  for (const char* navn : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"}) {
    const char* nu = std::getenv(navn);
    // For example, ASAN_OPTIONS="detect_leaks=1" becomes "detect_leaks=1:exitcode=86"; unset or
    // empty gives just "exitcode=86".
    const std::string foer = nu != nullptr && *nu != '\0' ? std::string(nu) + ":" : "";
    miljoe.emplace_back(navn, foer + "exitcode=" + std::to_string(kSanitizerStatus));
  }
  return miljoe;
}

Afslutning koer(const std::vector<std::string>& argv, const std::string& ind,
                const Miljoe& miljoe) {
  int tilBarn[2];
  int fraBarn[2];
  if (pipe2(tilBarn, O_CLOEXEC) != 0 || pipe2(fraBarn, O_CLOEXEC) != 0)
    throw std::runtime_error("pipe");
  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork");
  if (pid == 0) {
    close(tilBarn[1]);
    close(fraBarn[0]);
    start(argv, miljoe, tilBarn[0], fraBarn[1]);
  }
  close(tilBarn[0]);
  close(fraBarn[1]);
  // The game reads while it writes: a writer of its own keeps the two pipes from blocking
  // each other.
  const pid_t skriver = fork();
  if (skriver == 0) {
    close(fraBarn[0]);
    // A game that exits before reading all its input makes write fail instead of killing the
    // writer, which ends the loop.
    signal(SIGPIPE, SIG_IGN);
    for (std::size_t i = 0; i < ind.size();) {
      const ssize_t n = write(tilBarn[1], ind.data() + i, ind.size() - i);
      if (n <= 0) break;
      i += static_cast<std::size_t>(n);
    }
    _exit(0);
  }
  close(tilBarn[1]);
  std::string ud;
  char blok[65536];
  ssize_t n = 0;
  // read returns 0 only at end of file, once every write end is closed; EINTR is retried.
  while ((n = read(fraBarn[0], blok, sizeof blok)) != 0) {
    if (n > 0) {
      ud.append(blok, static_cast<std::size_t>(n));
    } else if (errno != EINTR) {
      break;
    }
  }
  close(fraBarn[0]);
  // Reaps the writer first so it does not stay a zombie.
  vent(skriver);
  Afslutning a = vent(pid);
  a.ud = std::move(ud);
  return a;
}

// The pipes are closed on exec, so that a second game does not hold the first one's input open.
Proces::Proces(const std::vector<std::string>& argv, const Miljoe& miljoe) {
  // A process that ended must not take the test with it when the test writes to it.
  signal(SIGPIPE, SIG_IGN);
  int tilBarn[2];
  int fraBarn[2];
  if (pipe2(tilBarn, O_CLOEXEC) != 0 || pipe2(fraBarn, O_CLOEXEC) != 0)
    throw std::runtime_error("pipe");
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("fork");
  if (pid_ == 0) {
    close(tilBarn[1]);
    close(fraBarn[0]);
    start(argv, miljoe, tilBarn[0], fraBarn[1]);
  }
  close(tilBarn[0]);
  close(fraBarn[1]);
  til_ = tilBarn[1];
  fra_ = fraBarn[0];
}

Proces::~Proces() {
  // pid_ is positive only while the process has not yet been waited for.
  if (pid_ > 0) afslut(SIGKILL);
  close(til_);
  close(fra_);
}

void Proces::skriv(const std::string& tekst) {
  for (std::size_t i = 0; i < tekst.size();) {
    const ssize_t n = write(til_, tekst.data() + i, tekst.size() - i);
    // Stops on an error such as EPIPE after the process ended; the constructor ignored SIGPIPE.
    if (n <= 0) return;
    i += static_cast<std::size_t>(n);
  }
}

void Proces::lukInd() {
  close(til_);
  til_ = -1;
}

bool Proces::laesMere(int ventMs) {
  pollfd p{fra_, POLLIN, 0};
  // Returns false on a timeout or a poll error; read returns 0 at end of file.
  if (poll(&p, 1, ventMs) <= 0) return false;
  char blok[65536];
  const ssize_t n = read(fra_, blok, sizeof blok);
  if (n <= 0) return false;
  ud_.append(blok, static_cast<std::size_t>(n));
  return true;
}

bool Proces::laesTil(const std::function<bool(const std::string&)>& klar) {
  while (!klar(ud_)) {
    // Each wait allows 3000 ms for new output, so a process that stays silent that long ends the
    // wait with false.
    if (!laesMere(3000)) return false;
  }
  return true;
}

Afslutning Proces::afslut(int signal) {
  kill(pid_, signal);
  return vent();
}

Afslutning Proces::vent() {
  // Draining until end of file, or 30 seconds of silence, keeps the output pipe from filling and
  // blocking the child before it exits.
  while (laesMere(30000)) {
  }
  Afslutning a = test::vent(pid_);
  pid_ = -1;
  a.ud = ud_;
  return a;
}

}  // namespace test
