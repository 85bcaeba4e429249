// The console layer. With no terminal it clears nothing, pauses for nothing and converts no bytes;
// reading a line drops a trailing carriage return and reports the end of input. Each console keeps
// its own state, and one at the process's terminal gives the terminal back as it found it however
// it goes.
#include <gtest/gtest.h>

#include <deque>
#include <exception>
#include <iostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Konsol.h"

#ifndef _WIN32
#include <pty.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#endif

namespace {

// A console over strings, as a script or a pipe has it.
struct Skript {
  explicit Skript(const std::string& tekst) : ind(tekst) {}
  std::istringstream ind;
  std::ostringstream ud;
  konsol::Konsol konsol{ind, ud};
};

TEST(Konsol, RydOgPauseSkriverIntetOgLaeserIntetUdenTerminal) {
  Skript s("x\nanden linje\n");
  s.konsol.ryd();
  s.konsol.pause();
  s.konsol.ryd();
  s.konsol.pause();
  EXPECT_EQ(s.ud.str(), "");
  std::string linje;
  ASSERT_TRUE(s.konsol.laesLinje(linje));
  EXPECT_EQ(linje, "x");
  ASSERT_TRUE(s.konsol.laesLinje(linje));
  EXPECT_EQ(linje, "anden linje");
}

// Each script's lines as the console reads them, until it reports the end of input.
TEST(Konsol, LaesLinjeGiverLinjerneUdenLinjeslut) {
  const std::string kBytes = "  tal med  S\xf8ren \xe6\xf8\xe5\xc6\xd8\xc5 \t";
  const struct {
    std::string ind;
    std::vector<std::string> linjer;
  } tilfaelde[] = {
      {"gaa nord\nse\n", {"gaa nord", "se"}},
      // Only one carriage return, and only at the end.
      {"gaa nord\r\n\r\na\r\r\na\rb\r\n", {"gaa nord", "", "a\r", "a\rb"}},
      {"foerste\nsidste", {"foerste", "sidste"}},
      {"slut\r", {"slut"}},
      {"", {}},
      {"\n\n", {"", ""}},
      {kBytes + "\n", {kBytes}},
  };
  for (const auto& t : tilfaelde) {
    SCOPED_TRACE(t.ind);
    Skript s(t.ind);
    std::string linje = "uroert";
    for (const std::string& forventet : t.linjer) {
      ASSERT_TRUE(s.konsol.laesLinje(linje));
      EXPECT_EQ(linje, forventet);
    }
    EXPECT_FALSE(s.konsol.laesLinje(linje));
    EXPECT_FALSE(s.konsol.laesLinje(linje));
  }
}

TEST(Konsol, UdenTerminalRoeresStroemmeneIkke) {
  std::istringstream ind;
  std::ostringstream tekst;
  std::ostream& ud = tekst;
  std::streambuf* const foer = ud.rdbuf();
  konsol::Konsol konsol(ind, ud);
  EXPECT_EQ(ud.rdbuf(), foer);
  konsol.ud() << "\xe6\xf8\xe5";
  EXPECT_EQ(tekst.str(), "\xe6\xf8\xe5");
}

// Keys a test presses at a console's pauses, each alone, as a player does.
konsol::Tastatur taster(std::deque<std::string>& tryk) {
  return konsol::Tastatur{[&tryk](std::string_view) {
    std::string tast = tryk.front();
    tryk.pop_front();
    return tast;
  }};
}

// A console whose player types at a terminal: the key that ends a pause begins the next line.
struct Spiller {
  Spiller(const std::string& linjer, std::deque<std::string> tryk, bool utf8)
      : ind(linjer),
        tryk(std::move(tryk)),
        konsol(ind, ud, {true, false}, taster(this->tryk), utf8) {}
  std::istringstream ind;
  std::ostringstream ud;
  std::deque<std::string> tryk;
  konsol::Konsol konsol;
};

TEST(Konsol, HverKonsolHarSineEgneForudTastedeTegn) {
  Spiller a("nord\nvest\n", {"s"}, false);
  Spiller b("yd\n", {"s"}, false);
  a.konsol.pause();
  b.konsol.pause();
  std::string linje;
  ASSERT_TRUE(a.konsol.laesLinje(linje));
  EXPECT_EQ(linje, "snord");
  ASSERT_TRUE(b.konsol.laesLinje(linje));
  EXPECT_EQ(linje, "syd");
  // Typed ahead once, it begins one line only.
  ASSERT_TRUE(a.konsol.laesLinje(linje));
  EXPECT_EQ(linje, "vest");
  EXPECT_EQ(a.ud.str(), std::string(konsol::kTrykEnTast) + "\n");
}

// Only the console at the process's terminal edits lines there; one over streams reads its own,
// even when it takes them for a terminal.
TEST(Konsol, EnKonsolOverStroemmeLaeserSineEgneLinjer) {
  std::istringstream ind("nord\n");
  std::ostringstream ud;
  std::deque<std::string> tryk;
  konsol::Konsol konsol(ind, ud, {true, true}, taster(tryk));
  ASSERT_TRUE(konsol.erTerminal());
  std::string linje;
  ASSERT_TRUE(konsol.laesLinje(linje));
  EXPECT_EQ(linje, "nord");
  EXPECT_FALSE(konsol.laesLinje(linje));
}

// The keys are read in the console's own encoding; each character typed at a pause is kept in
// turn, a backspace takes back the last, a control key or Enter only ends the pause.
TEST(Konsol, TasterneVedPauserLaesesIKonsollensTegnsaet) {
  const struct {
    std::deque<std::string> taster;
    bool utf8;
    std::string linje;
  } tilfaelde[] = {
      {{"\xc3\xa6"}, true, "\xe6nd"},
      {{"\xc3\xa6"}, false, "\xc3\xa6nd"},
      {{"\xe6"}, false, "\xe6nd"},
      {{"\n"}, true, "nd"},
      {{" "}, false, "nd"},
      {{"\x1b[A"}, true, "nd"},
      {{"\x7f"}, false, "nd"},
      {{"s", "t", "\n"}, false, "stnd"},
      {{"s", "x", "\x7f"}, true, "snd"},
      {{"s", "\b", "\x7f", "t"}, false, "tnd"},
  };
  for (const auto& t : tilfaelde) {
    SCOPED_TRACE(t.linje);
    Spiller s("nd\n", t.taster, t.utf8);
    EXPECT_EQ(s.konsol.utf8(), t.utf8);
    for (std::size_t i = 0; i < t.taster.size(); ++i) s.konsol.pause();
    std::string linje;
    ASSERT_TRUE(s.konsol.laesLinje(linje));
    EXPECT_EQ(linje, t.linje);
  }
}

// At the game's window every command clears the screen, so an Enter on the empty line, first at
// the command prompt after a pause, is one more key for the pause; once only, and an empty answer
// to a question stays an answer. Read plainly, the prompt is written again after it.
TEST(Konsol, EnterEfterEnPauseRyddarIntetVedPrompten) {
  const struct {
    bool pause;
    fortaeller::Linjeart art;
    std::string linjer;
    std::string linje;
    std::string ud;
  } tilfaelde[] = {
      {true, fortaeller::Linjeart::kommando, "\nnord\n", "nord", "1/1>1/1>"},
      {true, fortaeller::Linjeart::kommando, "\n\n", "", "1/1>1/1>"},
      {true, fortaeller::Linjeart::jaNej, "\nnord\n", "", "1/1>"},
      {false, fortaeller::Linjeart::kommando, "\nnord\n", "", "1/1>"},
  };
  for (const auto& t : tilfaelde) {
    SCOPED_TRACE(t.linjer);
    std::istringstream ind(t.linjer);
    std::ostringstream ud;
    std::deque<std::string> tryk{"\r"};
    {
      konsol::Konsol konsol(ind, ud, {true, true}, taster(tryk));
      if (t.pause) konsol.pause();
      ud.str("");
      konsol.ud() << "1/1>";
      std::string linje;
      ASSERT_TRUE(konsol.laesLinje(linje, t.art));
      EXPECT_EQ(linje, t.linje);
    }
    EXPECT_EQ(ud.str(), t.ud);
  }
}

// At a window the console lays the output out in the stream's place and gives the stream back,
// with all that was written, when it goes.
TEST(Konsol, KonsollenGiverUdstroemmenTilbageNaarDenGaar) {
  std::istringstream ind;
  std::ostringstream tekst;
  std::ostream& ud = tekst;
  std::streambuf* const foer = ud.rdbuf();
  {
    konsol::Konsol konsol(ind, ud, {false, true}, {}, true);
    EXPECT_NE(ud.rdbuf(), foer);
    ud << "h\xf8jre";
    EXPECT_FALSE(konsol.raekkeErTom());
    ud << "\nvenstre";
  }
  EXPECT_EQ(ud.rdbuf(), foer);
  EXPECT_EQ(tekst.str(), "h\xc3\xb8jre\nvenstre");
}

#ifndef _WIN32

// How a console at the process's terminal goes.
enum class Udgang { nedlagt, undtagelse, fejl };

// The part of the terminal's modes a key pause and the line editor change.
tcflag_t modi(int fd) {
  termios t{};
  if (tcgetattr(fd, &t) != 0) return 0;
  return t.c_lflag & (ICANON | ECHO);
}

// In a child whose standard streams are the terminal: a console made there, the terminal put in a
// key pause's modes, and the console gone as `udgang` says. Exits 0 only when a console that was
// taken down gave back the streams, the signal handler and the handler of std::terminate.
[[noreturn]] void spilVedTerminalen(Udgang udgang) {
  struct sigaction foerSignal {};
  sigaction(SIGINT, nullptr, &foerSignal);
  const std::terminate_handler foerAfslutning = std::get_terminate();
  std::streambuf* const foerUd = std::cout.rdbuf();
  {
    konsol::Konsol konsol;
    if (std::cout.rdbuf() == foerUd) _exit(10);
    termios raa{};
    tcgetattr(STDIN_FILENO, &raa);
    raa.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
    tcsetattr(STDIN_FILENO, TCSANOW, &raa);
    if (udgang == Udgang::undtagelse) std::terminate();
    if (udgang == Udgang::fejl) {
      const rlimit ingenKerne{0, 0};
      setrlimit(RLIMIT_CORE, &ingenKerne);
      std::raise(SIGSEGV);
    }
  }
  struct sigaction efterSignal {};
  sigaction(SIGINT, nullptr, &efterSignal);
  if (efterSignal.sa_handler != foerSignal.sa_handler) _exit(11);
  if (std::get_terminate() != foerAfslutning) _exit(12);
  if (std::cout.rdbuf() != foerUd) _exit(13);
  _exit(0);
}

TEST(Konsol, KonsollenGiverTerminalenTilbageHvordanDenEndGaar) {
  for (const Udgang udgang : {Udgang::nedlagt, Udgang::undtagelse, Udgang::fejl}) {
    SCOPED_TRACE(static_cast<int>(udgang));
    int styring = -1;
    int terminal = -1;
    ASSERT_EQ(openpty(&styring, &terminal, nullptr, nullptr, nullptr), 0);
    const tcflag_t foer = modi(terminal);
    ASSERT_EQ(foer, ICANON | ECHO);
    std::cout.flush();
    const pid_t barn = fork();
    ASSERT_NE(barn, -1);
    if (barn == 0) {
      close(styring);
      for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) dup2(terminal, fd);
      close(terminal);
      spilVedTerminalen(udgang);
    }
    close(terminal);
    // What the child writes (a report of its fault) is read until it is gone, so it never waits.
    char buffer[256];
    while (read(styring, buffer, sizeof buffer) > 0) {
    }
    int status = 0;
    ASSERT_EQ(waitpid(barn, &status, 0), barn);
    EXPECT_EQ(modi(styring), foer);
    if (udgang == Udgang::nedlagt) {
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    } else {
      EXPECT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    close(styring);
  }
}

// A script told to end by a signal that comes just before the game reads (after it looked for a
// signal): the read must not wait for a line the script will never send. The child stops on its
// own alarm if it waits, so the test ends either way.
TEST(Konsol, EtSkriptDerBedesSlutteVenterIkkePaaEnLinjeTil) {
  int ind[2];
  ASSERT_EQ(pipe(ind), 0);
  std::cout.flush();
  const pid_t barn = fork();
  ASSERT_NE(barn, -1);
  if (barn == 0) {
    dup2(ind[0], STDIN_FILENO);
    close(ind[0]);
    alarm(30);
    konsol::Konsol konsol;
    std::raise(SIGTERM);
    std::string linje;
    _exit(std::getline(std::cin, linje) ? 1 : 0);
  }
  close(ind[0]);
  int status = 0;
  ASSERT_EQ(waitpid(barn, &status, 0), barn);
  // The script's end of the pipe stays open until the child is gone: nothing else ends its input.
  close(ind[1]);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

#endif

}  // namespace
