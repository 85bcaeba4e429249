// Every way a game ends, played by the real game: its own exit status or the signal that ended
// it, and nothing else. A sanitizer that finds a fault or a leak on the way out ends the game
// with a status of its own, so an optimised build under the sanitizers, where a world kept
// only for the exit could be optimised away, shows every report here.

#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "../Hjaelp.h"
#include "Proces.h"

namespace {

const std::filesystem::path kDat = RUVOVUD_DAT;

struct Slut {
  const char* navn;
  std::filesystem::path verden;
  const char* ind;
  int status;
};

TEST(Afslutning, HverVejUdEndesMedSpilletsEgenStatus) {
  const test::TempMappe tom;
  const test::TempMappe gemmer;
  const test::Miljoe miljoe =
      test::medSanitizerStatus({{"RUVOVUD_SEED", "3"}, {"RUVOVUD_GEMMER", gemmer.sti().string()}});
  const std::filesystem::path etRum = kDat.parent_path() / "tests" / "e2e" / "et-rum";
  const Slut slutninger[] = {
      {"slut", kDat.parent_path(), "Ib\nslut\n", 0},
      {"slut efter et spil", kDat.parent_path(), "Ib\ng ned\nb kniv\nhvil\nJa\nslut\n", 0},
      {"inputtets slut", kDat.parent_path(), "Ib\ng ned\n", 0},
      {"ingen linjer", kDat.parent_path(), "", 0},
      {"en verden med et rum", etRum, "Ib\nslut\n", 1},
      {"ingen verden", tom.sti(), "Ib\nslut\n", 1},
  };
  for (const Slut& s : slutninger) {
    const test::Afslutning a =
        test::koer({RUVOVUD_SPIL, "--verden", s.verden.string()}, s.ind, miljoe);
    EXPECT_EQ(a.signal, 0) << s.navn;
    EXPECT_EQ(a.status, s.status) << s.navn;
  }
}

TEST(Afslutning, EtSignalEnderSpilletMedSignalet) {
  const test::TempMappe gemmer;
  const test::Miljoe miljoe =
      test::medSanitizerStatus({{"RUVOVUD_SEED", "3"}, {"RUVOVUD_GEMMER", gemmer.sti().string()}});
  static const std::regex kPrompt(R"(\n-?[0-9]+/-?[0-9]+>)");
  for (const int signal : {SIGTERM, SIGHUP}) {
    test::Proces spil({RUVOVUD_SPIL, "--verden", kDat.parent_path().string()}, miljoe);
    spil.skriv("Ib\ng ned\n");
    ASSERT_TRUE(spil.laesTil([](const std::string& ud) {
      return std::distance(std::sregex_iterator(ud.begin(), ud.end(), kPrompt),
                           std::sregex_iterator()) >= 2;
    })) << signal;
    // The prompt is written just before the read begins.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const test::Afslutning a = spil.afslut(signal);
    EXPECT_EQ(a.signal, signal) << "status " << a.status;
  }
}

}  // namespace
