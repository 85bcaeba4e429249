// What each system supplies to the saves, on the system's own file calls.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>

#include "Hjaelp.h"
#include "gem/GemPlatform.h"
#include "gem/Hold.h"

#ifndef _WIN32
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "gem/Holdkald.h"
#endif

namespace {

std::string indhold(const std::filesystem::path& fil) {
  std::ifstream ind(fil, std::ios::binary);
  return {std::istreambuf_iterator<char>(ind), std::istreambuf_iterator<char>()};
}

// A new name is taken whole or not at all: a file that has it stays as it was, a file is replaced
// only when asked, and no temporary file is left beside it either way.
TEST(GemPlatform, EtNytNavnTagesKunNaarIngenFilHarDet) {
  const test::TempMappe mappe;
  const std::filesystem::path fil = mappe.sti() / "autogem-Ole.gem";
  EXPECT_TRUE(gem::platform::skrivAtomiskSomNy(fil, "foerst"));
  EXPECT_FALSE(gem::platform::skrivAtomiskSomNy(fil, "sidst"));
  EXPECT_EQ(indhold(fil), "foerst");
  gem::platform::skrivAtomisk(fil, "erstattet");
  EXPECT_EQ(indhold(fil), "erstattet");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(mappe.sti()), {}), 1);
}

#ifndef _WIN32
// A game killed in the middle of its autosave leaves its new file behind. The next game of that
// character removes it as it takes the save's hold, before it ever saves, and so does the next
// save of the file; each removes only what a process that is gone left of that same file: a game
// still writing keeps its file, and another character's leftovers are not this game's to remove.
TEST(GemPlatform, EnDraebtSkriversNyeFilFjernesVedNaesteHoldOgGemning) {
  const std::pair<const char*, void (*)(const std::filesystem::path&)> maader[] = {
      {"the next hold",
       [](const std::filesystem::path& fil) {
         gem::platform::Hold hold;
         ASSERT_TRUE(hold.tag(fil));
       }},
      {"the next save",
       [](const std::filesystem::path& fil) { gem::platform::skrivAtomisk(fil, "foer"); }},
  };
  for (const auto& [maade, ryd] : maader) {
    const test::TempMappe mappe;
    const std::filesystem::path fil = mappe.sti() / "autogem-Ole.gem";
    gem::platform::skrivAtomisk(fil, "foer");
    const pid_t doed = fork();
    ASSERT_GE(doed, 0);
    if (doed == 0) {
      pause();
      _exit(0);
    }
    kill(doed, SIGKILL);
    waitpid(doed, nullptr, 0);
    auto midlertidig = [&](const std::string& navn, pid_t pid) {
      return mappe.skriv("." + navn + "." + std::to_string(pid) + "-1.tmp", "halv");
    };
    const std::filesystem::path efterladt = midlertidig("autogem-Ole.gem", doed);
    const std::filesystem::path levende = midlertidig("autogem-Ole.gem", getpid());
    const std::filesystem::path andens = midlertidig("autogem-Per.gem", doed);
    ryd(fil);
    EXPECT_EQ(indhold(fil), "foer") << maade;
    EXPECT_FALSE(std::filesystem::exists(efterladt)) << maade;
    EXPECT_TRUE(std::filesystem::exists(levende)) << maade;
    EXPECT_TRUE(std::filesystem::exists(andens)) << maade;
  }
}
#endif

// True when a new hold of `fil` is had: no running game holds it. The new hold lets go again at
// once.
bool fri(const std::filesystem::path& fil) {
  return gem::platform::Hold().tag(fil);
}

// One game at a time holds a save: a second hold is refused while the first lives, in this process
// as in another, and is had again once the first lets go, which leaves no file behind.
TEST(GemPlatform, EtHoldNaegterEtAndetIndtilDetSlipper) {
  const test::TempMappe mappe;
  const std::filesystem::path fil = mappe.sti() / "autogem-Ole.gem";
  {
    std::optional<gem::platform::Hold> foerste(std::in_place);
    ASSERT_TRUE(foerste->tag(fil));
    EXPECT_FALSE(fri(fil)) << "a second hold while the first lives";
    EXPECT_TRUE(fri(mappe.sti() / "autogem-Per.gem")) << "another save";
    gem::platform::Hold flyttet = std::move(*foerste);
    foerste.reset();
    EXPECT_FALSE(fri(fil)) << "a hold moved on still holds";
  }
  EXPECT_TRUE(fri(fil)) << "let go of at the end";
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(mappe.sti()), {}), 0);
}

// A hold that takes another save lets go of the one it had, only once it has the new one: a hold
// refused keeps what it held.
TEST(GemPlatform, EtHoldDerFlytterSlipperDetGamleSidst) {
  const test::TempMappe mappe;
  const std::filesystem::path ole = mappe.sti() / "autogem-Ole.gem";
  const std::filesystem::path per = mappe.sti() / "autogem-Per.gem";
  gem::platform::Hold hold;
  ASSERT_TRUE(hold.tag(ole));
  {
    gem::platform::Hold andet;
    ASSERT_TRUE(andet.tag(per));
    EXPECT_FALSE(hold.tag(per)) << "held by another";
    EXPECT_FALSE(fri(ole)) << "a refused hold keeps what it held";
  }
  ASSERT_TRUE(hold.tag(per));
  EXPECT_TRUE(fri(ole)) << "the old save let go of";
  EXPECT_FALSE(fri(per)) << "the new one held";
}

// Where no hold can be made, the game goes on as if the save were free, and lets go of what it
// held.
TEST(GemPlatform, UdenMappeHoldesIntetOgIntetNaegtes) {
  const test::TempMappe mappe;
  const std::filesystem::path fil = mappe.sti() / "findes-ikke" / "autogem-Ole.gem";
  const std::filesystem::path ole = mappe.sti() / "autogem-Ole.gem";
  gem::platform::Hold hold;
  ASSERT_TRUE(hold.tag(ole));
  EXPECT_TRUE(hold.tag(fil));
  EXPECT_TRUE(fri(fil));
  EXPECT_TRUE(fri(ole));
}

#ifndef _WIN32
// The hold's file names the process that holds it, for a person who looks; and a game that takes
// and lets go of holds as it plays keeps no descriptor open for those it let go of.
TEST(GemPlatform, HoldetsFilNavnerSpilletOgSlipperAltIgen) {
  const test::TempMappe mappe;
  const std::filesystem::path fil = mappe.sti() / "autogem-Ole.gem";
  const auto aabne = [] {
    return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {});
  };
  if (!std::filesystem::exists("/proc/self/fd")) GTEST_SKIP() << "no /proc here";
  const auto foer = aabne();
  {
    gem::platform::Hold hold;
    ASSERT_TRUE(hold.tag(fil));
    EXPECT_TRUE(indhold(gem::platform::holdFil(fil)).starts_with(std::to_string(getpid()) + " "));
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(hold.tag(mappe.sti() / ("gem" + std::to_string(i))));
  }
  EXPECT_EQ(aabne(), foer);
}
#endif

#ifndef _WIN32
// Another process's hold: refused while that game runs; taken over, without a word, once it has
// ended, whether it let go on its way out, died by a signal that leaves no way out, or hung up.
TEST(GemPlatform, EtAndetSpilsHoldNaegterIndtilSpilletErSlut) {
  const test::TempMappe mappe;
  const std::filesystem::path fil = mappe.sti() / "autogem-Ole.gem";
  for (const int slut : {0, SIGKILL, SIGHUP}) {
    int tilForaelder[2];
    int tilBarn[2];
    ASSERT_EQ(pipe(tilForaelder), 0);
    ASSERT_EQ(pipe(tilBarn), 0);
    const pid_t spil = fork();
    ASSERT_GE(spil, 0);
    if (spil == 0) {
      {
        gem::platform::Hold hold;
        const char svar = hold.tag(fil) ? 'j' : 'n';
        [[maybe_unused]] const ssize_t skrevet = write(tilForaelder[1], &svar, 1);
        // Slut: the hold lets go on the way out.
        char vent = 0;
        [[maybe_unused]] const ssize_t laest = read(tilBarn[0], &vent, 1);
      }
      _exit(0);
    }
    char svar = 0;
    ASSERT_EQ(read(tilForaelder[0], &svar, 1), 1);
    ASSERT_EQ(svar, 'j');
    EXPECT_FALSE(fri(fil)) << "held by a running game, " << slut;
    if (slut == 0) {
      ASSERT_EQ(write(tilBarn[1], "x", 1), 1);
    } else {
      kill(spil, slut);
    }
    waitpid(spil, nullptr, 0);
    for (const int fd : {tilForaelder[0], tilForaelder[1], tilBarn[0], tilBarn[1]}) close(fd);
    EXPECT_TRUE(fri(fil)) << "after the game ended, " << slut;
  }
}

// The hold's system calls replaced for one test, and the system's own put back after it.
class Mellemkald {
 public:
  Mellemkald() : gemt_(gem::platform::posix::holdkald()) {}
  ~Mellemkald() { gem::platform::posix::holdkald() = gemt_; }
  Mellemkald(const Mellemkald&) = delete;
  Mellemkald& operator=(const Mellemkald&) = delete;
  gem::platform::posix::Holdkald* operator->() { return &gem::platform::posix::holdkald(); }

 private:
  gem::platform::posix::Holdkald gemt_;
};

// Two games at one save, their steps played in the worst order: the first lets go just as the
// second has opened the hold's file and is about to lock it. The second then locks a file that no
// longer has a name; holding that would let a third game take the save beside it.
TEST(GemPlatform, EtHoldAfEnFilDerSlippesImensHolderIkke) {
  const test::TempMappe mappe;
  const std::filesystem::path fil = mappe.sti() / "autogem-Ole.gem";
  gem::platform::Hold foerste;
  ASSERT_TRUE(foerste.tag(fil));
  Mellemkald kald;
  bool sluppet = false;
  kald->flock = [&](int fd, int hvordan) {
    if (!std::exchange(sluppet, true)) foerste = gem::platform::Hold();
    return ::flock(fd, hvordan);
  };
  gem::platform::Hold andet;
  ASSERT_TRUE(andet.tag(fil)) << "the first let go before the second locked";
  ASSERT_TRUE(sluppet);
  EXPECT_FALSE(fri(fil)) << "the second game's hold is not the file at the save's name";
}

// Two games at one save, the second trying it just as the first lets go: it is refused while the
// first's file is there to be locked, and what it may hold is never a file about to lose its name.
TEST(GemPlatform, EtHoldDerSlipperGiverIkkeSinFilTilEtAndet) {
  const test::TempMappe mappe;
  const std::filesystem::path fil = mappe.sti() / "autogem-Ole.gem";
  std::optional<gem::platform::Hold> foerste(std::in_place);
  ASSERT_TRUE(foerste->tag(fil));
  Mellemkald kald;
  gem::platform::Hold andet;
  std::optional<bool> andetFik;
  kald->unlink = [&](const char* sti) {
    if (!andetFik) andetFik = andet.tag(fil);
    return ::unlink(sti);
  };
  foerste.reset();
  ASSERT_TRUE(andetFik.has_value()) << "the first game removed its hold's file";
  EXPECT_FALSE(*andetFik) << "the second game took the file the first was letting go of, and a "
                             "third could take the save beside it";
}

// A writer's file is removed only when the system says that writer's process is gone: a process
// this user may not signal (another user's) is running, and its new file is its own.
TEST(GemPlatform, EnFremmedSkriversNyeFilBliver) {
  const test::TempMappe mappe;
  const std::filesystem::path fil = mappe.sti() / "autogem-Ole.gem";
  const std::pair<int, bool> svar[] = {{EPERM, true}, {ESRCH, false}};
  for (const auto& [fejl, bliver] : svar) {
    const pid_t skriver = 4242;
    const std::filesystem::path ny =
        mappe.skriv(".autogem-Ole.gem." + std::to_string(skriver) + "-1.tmp", "halv");
    Mellemkald kald;
    kald->kill = [&](pid_t pid, int signal) {
      if (pid != skriver) return ::kill(pid, signal);
      errno = fejl;
      return -1;
    };
    gem::platform::Hold hold;
    ASSERT_TRUE(hold.tag(fil));
    EXPECT_EQ(std::filesystem::exists(ny), bliver) << "kill() failed with " << fejl;
  }
}
#endif

}  // namespace
