// A game kept and brought back in a fresh process goes on exactly as the game that was never
// interrupted: for several seeds, a scripted game on the shipped world is played straight
// through, and again cut after line k, kept by each way a game can be kept, and taken up again
// in a new process; from the cut on, the two outputs must be the same bytes.

#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "../Hjaelp.h"
#include "../Spilskript.h"
#include "Proces.h"

namespace {

const std::string kSpil = RUVOVUD_SPIL;
const std::string kVerdensRod = std::filesystem::path(RUVOVUD_DAT).parent_path().string();
const std::string kSeparator =
    "\n>------------------------------------------------------------------------------<";

std::string samlet(const std::vector<std::string>& linjer, std::size_t fra, std::size_t til) {
  std::string tekst;
  for (std::size_t i = fra; i < til && i < linjer.size(); ++i) tekst += linjer[i] + "\n";
  return tekst;
}

// Where the game read each input line, in order, and whether it read a command there (not the
// answer to the rest question): the name, then every prompt and question.
struct Laesning {
  std::size_t plads;
  bool kommando;
};
std::vector<Laesning> laesninger(const std::string& ud) {
  std::vector<Laesning> l{{ud.find("vaere: "), false}};
  static const std::regex kLaes(R"(\n-?[0-9]+/-?[0-9]+>|\(Ja/Nej\)\? )");
  for (auto it = std::sregex_iterator(ud.begin(), ud.end(), kLaes); it != std::sregex_iterator();
       ++it) {
    l.push_back({static_cast<std::size_t>(it->position()), (*it)[0].str()[0] == '\n'});
  }
  return l;
}

struct Maade {
  const char* navn;
  // Ends the first process after the cut: a command line, or nothing for the end of input, or
  // a signal while the game waits for the next line.
  const char* gem;
  int signal;
  // Begins the second: the arguments and the first line, or no line when the game goes on by
  // itself.
  std::vector<std::string> argumenter;
  const char* hent;
  // Where the going on begins in the second process's output: after this text.
  const char* efter;
};

const Maade kMaader[] = {
    {"gem og hent", "gem\n", 0, {}, "hent\n", "Spillet \"spil\" er hentet."},
    {"gem NAVN og hent NAVN", "gem midt i\n", 0, {}, "hent midt i\n", "er hentet."},
    {"slut og hent autogem", "slut\n", 0, {}, "hent autogem\n", "er hentet."},
    {"inputtets slut og --fortsaet", "", 0, {"--fortsaet"}, "", "verden er klar!"},
    {"SIGTERM og --fortsaet", "", SIGTERM, {"--fortsaet"}, "", "verden er klar!"},
    {"SIGHUP og hent autogem", "", SIGHUP, {}, "hent autogem\n", "er hentet."},
};

// Plays `ind` and, when the game waits for line `k`, ends it with `signal`, which it must die of.
void afbryd(const std::vector<std::string>& spil, const std::string& ind, std::size_t k, int signal,
            const test::Miljoe& miljoe) {
  test::Proces p(spil, miljoe);
  p.skriv(ind);
  ASSERT_TRUE(p.laesTil([k](const std::string& ud) { return laesninger(ud).size() > k + 1; }));
  // The prompt is written just before the read begins.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(p.afslut(signal).signal, signal);
}

class Differentiel : public ::testing::TestWithParam<unsigned> {};

TEST_P(Differentiel, EtGemtSpilFortsaetterSomDetUafbrudte) {
  const unsigned froe = GetParam();
  const std::vector<std::string> linjer = test::spilskript(froe, 300);
  const test::TempMappe mappe;
  const test::Miljoe miljoe = {{"RUVOVUD_SEED", std::to_string(froe)},
                               {"RUVOVUD_GEMMER", (mappe.sti() / "uafbrudt").string()}};
  const std::vector<std::string> spil = {kSpil, "--verden", kVerdensRod};
  const std::string uafbrudt =
      test::koer(spil, "Ole\n" + samlet(linjer, 0, linjer.size()), miljoe).ud;
  const std::vector<Laesning> l = laesninger(uafbrudt);
  ASSERT_EQ(l.size(), linjer.size() + 2) << "every line read, then the end of input";
  ASSERT_NE(uafbrudt.find("Tillykke du er steget"), std::string::npos) << "the game levels up";

  for (const std::size_t maal : {60u, 150u, 260u}) {
    // The first command read at or after the aimed-at line; linjer[k] is read at l[k + 1].
    std::size_t k = maal;
    while (!l[k + 1].kommando) ++k;
    const std::string fra = uafbrudt.substr(uafbrudt.rfind(kSeparator, l[k + 1].plads));
    for (const Maade& m : kMaader) {
      SCOPED_TRACE(std::string(m.navn) + ", cut before line " + std::to_string(k));
      // A folder of its own for each cut: a new game's "gem" does not replace another game's.
      const test::Miljoe egetMiljoe = {
          miljoe[0],
          {"RUVOVUD_GEMMER", (mappe.sti() / (std::string(m.navn) + std::to_string(k))).string()}};
      const std::string foerste = "Ole\n" + samlet(linjer, 0, k) + m.gem;
      if (m.signal != 0) {
        afbryd(spil, foerste, k, m.signal, egetMiljoe);
      } else {
        test::koer(spil, foerste, egetMiljoe);
      }
      std::vector<std::string> igen = spil;
      igen.insert(igen.end(), m.argumenter.begin(), m.argumenter.end());
      const std::string navn = m.argumenter.empty() ? "Ole\n" : "";
      const std::string ud =
          test::koer(igen, navn + m.hent + samlet(linjer, k, linjer.size()), egetMiljoe).ud;
      const std::size_t hentet = ud.find(m.efter);
      ASSERT_NE(hentet, std::string::npos) << ud.substr(0, 2000);
      const std::string fortsat = ud.substr(ud.find(kSeparator, hentet));
      ASSERT_EQ(fortsat.size(), fra.size());
      ASSERT_TRUE(fortsat == fra);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Froe, Differentiel, ::testing::Values(1u, 2u, 3u, 4u));

}  // namespace
