#include "KonsolPosix.h"

#include <fcntl.h>
#include <langinfo.h>
#include <sys/ioctl.h>
#include <sys/select.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstring>
#include <memory>
#include <string>

#include "KonsolPlatform.h"

// Signals and the terminal's modes live here and nowhere else. A signal handler only records; the
// terminal is given back by ordinary code once the read that the signal broke has returned. Only
// a fatal fault, after which no ordinary code runs, and a stop (Ctrl-Z), during which none can,
// set the modes in their handlers.
namespace konsol::platform {

namespace {

constexpr std::array kAfslutSignaler = {SIGINT, SIGTERM, SIGHUP};
constexpr std::array kFejlSignaler = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

// What the handlers record. Signals come to the process, not to a console, and a handler may
// only set a flag of this type, so these three are the process's.
volatile std::sig_atomic_t modtaget = 0;
volatile std::sig_atomic_t vinduetSkiftet = 1;
// The game went on after a stop; a key pause writes its request again.
volatile std::sig_atomic_t fortsat = 0;

}  // namespace

struct Terminalvagt::Minde {
  struct Erstattet {
    int signal;
    struct sigaction tidligere;
  };

  bool utf8 = false;
  termios startTilstand{};
  bool harStartTilstand = false;
  // The handlers this console put in place of others, which go back when it goes; a fatal
  // fault's handler hands its signal back too, so a sanitizer still reports it. Counted only once
  // written, as a handler may look while they are put in place.
  std::array<Erstattet, kAfslutSignaler.size() + kFejlSignaler.size() + 2> erstattet{};
  std::atomic<std::size_t> antalErstattet{0};
  // The window's size, asked anew only after it changed.
  winsize vindue{};
  bool kenderVinduet = false;
  // An empty input to put in place of a script's once it is told to end (see noterAfslutSignal).
  int tomtInd = -1;
  Minde* forrige = nullptr;
};

namespace {

// The console that holds the terminal: a fatal fault's handler and a stop's find the modes to give
// back only here, since a handler is handed nothing but its signal. Set and cleared by
// Terminalvagt alone.
std::atomic<Terminalvagt::Minde*> levende{nullptr};
static_assert(std::atomic<Terminalvagt::Minde*>::is_always_lock_free,
              "read in signal handlers, the living console must be lock-free");

extern "C" void noterAfslutSignal(int signal) {
  modtaget = signal;
  // The game looks for the signal before it reads, and a read it breaks returns; but a signal that
  // comes between the look and the read would leave the game waiting for a line a script may
  // never send. A script's input ends here instead, so that read, too, returns at once.
  const Terminalvagt::Minde* minde = levende.load();
  if (minde != nullptr && minde->tomtInd >= 0) dup2(minde->tomtInd, STDIN_FILENO);
}

extern "C" void noterVinduesskift(int) {
  vinduetSkiftet = 1;
}

extern "C" void genopretVedFejl(int signal) {
  // tcsetattr and sigaction may be called in a signal handler.
  if (const Terminalvagt::Minde* minde = levende.load(); minde != nullptr) {
    if (minde->harStartTilstand) tcsetattr(STDIN_FILENO, TCSANOW, &minde->startTilstand);
    for (std::size_t i = 0; i < minde->antalErstattet.load(); ++i) {
      const Terminalvagt::Minde::Erstattet& e = minde->erstattet[i];
      if (e.signal == signal) sigaction(signal, &e.tidligere, nullptr);
    }
  }
  // A fault happens again when the handler returns; an abort is raised once more.
  raise(signal);
}

void haandter(int signal, void (*haandtering)(int), int flag, struct sigaction* tidligere) {
  struct sigaction ny {};
  ny.sa_handler = haandtering;
  sigemptyset(&ny.sa_mask);
  ny.sa_flags = flag;
  sigaction(signal, &ny, tidligere);
}

// Ctrl-Z: the shell gets the terminal back in the modes the game found it in, and the game stops
// as it would have; when it goes on, its own modes (the line editor's, a key pause's) come back.
// Only calls that may be made in a signal handler are made here. The wait this breaks sees a
// signal and has the line drawn again.
extern "C" void stopOgFortsaet(int) {
  const int gemtFejl = errno;
  termios egne{};
  const bool harEgne = tcgetattr(STDIN_FILENO, &egne) == 0;
  const Terminalvagt::Minde* minde = levende.load();
  if (minde != nullptr && minde->harStartTilstand) {
    tcsetattr(STDIN_FILENO, TCSADRAIN, &minde->startTilstand);
  }
  haandter(SIGTSTP, SIG_DFL, 0, nullptr);
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGTSTP);
  sigset_t foer;
  sigprocmask(SIG_UNBLOCK, &stop, &foer);
  raise(SIGTSTP);
  sigprocmask(SIG_SETMASK, &foer, nullptr);
  haandter(SIGTSTP, stopOgFortsaet, SA_RESTART, nullptr);
  if (harEgne) tcsetattr(STDIN_FILENO, TCSADRAIN, &egne);
  fortsat = 1;
  errno = gemtFejl;
}

// Puts `haandtering` in the place of the signal's handler, which goes back when the console goes.
void erstat(Terminalvagt::Minde& minde, int signal, void (*haandtering)(int), int flag) {
  const std::size_t i = minde.antalErstattet.load();
  minde.erstattet[i].signal = signal;
  haandter(signal, haandtering, flag, &minde.erstattet[i].tidligere);
  minde.antalErstattet.store(i + 1);
}

// A signal the game was started to ignore (nohup, a background job) stays ignored.
bool ignoreres(int signal) {
  struct sigaction nu {};
  sigaction(signal, nullptr, &nu);
  return nu.sa_handler == SIG_IGN;
}

sigset_t ventendeSignaler() {
  sigset_t saet;
  sigemptyset(&saet);
  for (const int signal : kAfslutSignaler) sigaddset(&saet, signal);
  sigaddset(&saet, SIGWINCH);
  sigaddset(&saet, SIGTSTP);
  return saet;
}

}  // namespace

bool indErTerminal() {
  return isatty(STDIN_FILENO) == 1;
}

bool udErTerminal() {
  return isatty(STDOUT_FILENO) == 1;
}

bool fejlErTerminal() {
  return isatty(STDERR_FILENO) == 1;
}

bool terminalBrugerUtf8() {
  // Only the character type is taken from the environment, and only long enough to ask for the
  // codeset; the game itself runs in the "C" locale.
  const char* foer = std::setlocale(LC_CTYPE, nullptr);
  const std::string gammel = foer != nullptr ? foer : "C";
  std::setlocale(LC_CTYPE, "");
  const bool utf8 = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
  std::setlocale(LC_CTYPE, gammel.c_str());
  return utf8;
}

void rydSkaerm(std::ostream& ud) {
  ud << "\x1b[2J\x1b[H" << std::flush;
}

void sletRaekke(std::ostream& ud) {
  ud << "\r\x1b[K" << std::flush;
}

namespace {

// A byte that is already typed, or comes within a moment, as the rest of a key's bytes does.
bool naesteByte(unsigned char& byte) {
  fd_set ind;
  FD_ZERO(&ind);
  FD_SET(STDIN_FILENO, &ind);
  timeval kort{0, 50000};
  return select(STDIN_FILENO + 1, &ind, nullptr, nullptr, &kort) > 0 &&
         read(STDIN_FILENO, &byte, 1) == 1;
}

// The bytes of one key whose first byte is `foerste`: an escape sequence (an arrow, a function
// key) to its final byte, a UTF-8 character to its last byte. Nothing typed after it is taken.
std::string restenAfTasten(unsigned char foerste) {
  std::string tast(1, static_cast<char>(foerste));
  unsigned char byte = 0;
  if (foerste == 0x1b) {
    if (!naesteByte(byte)) return tast;
    tast += static_cast<char>(byte);
    if (byte != '[' && byte != 'O') return tast;
    // Parameters, then one final byte from '@' to '~'.
    while (naesteByte(byte)) {
      tast += static_cast<char>(byte);
      if (byte >= 0x40 && byte <= 0x7e) break;
    }
    return tast;
  }
  // Without a console holding the terminal, nothing says the terminal sends UTF-8.
  const Terminalvagt::Minde* minde = levende.load();
  if (minde == nullptr || !minde->utf8 || foerste < 0xc0) return tast;
  const int flere = foerste >= 0xf0 ? 3 : foerste >= 0xe0 ? 2 : 1;
  for (int i = 0; i < flere && naesteByte(byte); ++i) tast += static_cast<char>(byte);
  return tast;
}

void skrivIgen(std::string_view igen) {
  const std::string raekke = "\r\x1b[K" + std::string(igen);
  [[maybe_unused]] const ssize_t skrevet = write(STDOUT_FILENO, raekke.data(), raekke.size());
}

}  // namespace

std::string ventPaaTast(std::string_view igen) {
  termios gammel{};
  if (tcgetattr(STDIN_FILENO, &gammel) != 0) return {};
  termios raa = gammel;
  raa.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
  raa.c_cc[VMIN] = 1;
  raa.c_cc[VTIME] = 0;
  tcsetattr(STDIN_FILENO, TCSANOW, &raa);
  posix::fortsatEfterStop();
  // A resized window is no key; a signal that ends the game ends the wait.
  bool klar = false;
  while (!klar && modtagetSignal() == 0) {
    klar = posix::ventPaaInddata();
    if (posix::fortsatEfterStop()) skrivIgen(igen);
  }
  std::string tast;
  unsigned char foerste = 0;
  if (klar && read(STDIN_FILENO, &foerste, 1) == 1) tast = restenAfTasten(foerste);
  tcsetattr(STDIN_FILENO, TCSANOW, &gammel);
  return tast;
}

namespace {

winsize spoergOmVinduet() {
  winsize stoerrelse{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &stoerrelse) != 0) return winsize{};
  return stoerrelse;
}

// The window's size: the living console's, which hears of every change; else asked each time.
winsize vinduet() {
  Terminalvagt::Minde* minde = levende.load();
  if (minde == nullptr) return spoergOmVinduet();
  if (vinduetSkiftet != 0 || !minde->kenderVinduet) {
    vinduetSkiftet = 0;
    minde->vindue = spoergOmVinduet();
    minde->kenderVinduet = true;
  }
  return minde->vindue;
}

}  // namespace

int vinduesBredde() {
  return vinduet().ws_col;
}

int vinduesHoejde() {
  return vinduet().ws_row;
}

Terminalvagt::Terminalvagt(bool utf8) : minde_(std::make_unique<Minde>()) {
  minde_->utf8 = utf8;
  minde_->forrige = levende.exchange(minde_.get());
}

Terminalvagt::~Terminalvagt() {
  genopretTerminal();
  for (std::size_t i = minde_->antalErstattet.load(); i > 0; --i) {
    const Minde::Erstattet& e = minde_->erstattet[i - 1];
    sigaction(e.signal, &e.tidligere, nullptr);
  }
  levende.store(minde_->forrige);
  if (minde_->tomtInd >= 0) close(minde_->tomtInd);
}

void installerSignaler() {
  Terminalvagt::Minde* minde = levende.load();
  if (minde == nullptr) return;
  // Without SA_RESTART a read that a signal breaks returns, so the game sees the end of input.
  if (!indErTerminal()) minde->tomtInd = open("/dev/null", O_RDONLY | O_CLOEXEC);
  for (const int signal : kAfslutSignaler) {
    if (!ignoreres(signal)) erstat(*minde, signal, noterAfslutSignal, 0);
  }
  if (udErTerminal()) erstat(*minde, SIGWINCH, noterVinduesskift, SA_RESTART);
  if (!indErTerminal() || tcgetattr(STDIN_FILENO, &minde->startTilstand) != 0) return;
  minde->harStartTilstand = true;
  // A game started where stopping is not offered (its SIGTSTP ignored) is not made stoppable.
  if (!ignoreres(SIGTSTP)) erstat(*minde, SIGTSTP, stopOgFortsaet, SA_RESTART);
  for (const int signal : kFejlSignaler) erstat(*minde, signal, genopretVedFejl, SA_RESETHAND);
}

int modtagetSignal() {
  return modtaget;
}

void genopretTerminal() {
  const Terminalvagt::Minde* minde = levende.load();
  if (minde != nullptr && minde->harStartTilstand) {
    tcsetattr(STDIN_FILENO, TCSANOW, &minde->startTilstand);
  }
}

void afslutMedSignal(int signal) {
  haandter(signal, SIG_DFL, 0, nullptr);
  sigset_t saet;
  sigemptyset(&saet);
  sigaddset(&saet, signal);
  sigprocmask(SIG_UNBLOCK, &saet, nullptr);
  raise(signal);
  // Only reached when the signal's default is to carry on.
  _exit(128 + signal);
}

// A closed terminal window hangs up the game, which ends by its usual path.
bool kanLukkesUdenVarsel() {
  return false;
}

// The terminal or the page outlives the game.
bool vinduetLukkesMedSpillet() {
  return false;
}

}  // namespace konsol::platform

namespace konsol::posix {

bool ventPaaInddata() {
  const sigset_t ventende = platform::ventendeSignaler();
  sigset_t foer;
  sigprocmask(SIG_BLOCK, &ventende, &foer);
  bool klar = false;
  if (platform::modtagetSignal() == 0) {
    fd_set ind;
    FD_ZERO(&ind);
    FD_SET(STDIN_FILENO, &ind);
    // The signals are let through only while pselect waits, so none is missed in between.
    const int svar = pselect(STDIN_FILENO + 1, &ind, nullptr, nullptr, nullptr, &foer);
    // Any failure but a signal is left for the read to report.
    klar = svar > 0 || (svar < 0 && errno != EINTR);
  }
  sigprocmask(SIG_SETMASK, &foer, nullptr);
  return klar;
}

bool fortsatEfterStop() {
  const bool svar = platform::fortsat != 0;
  platform::fortsat = 0;
  return svar;
}

}  // namespace konsol::posix
