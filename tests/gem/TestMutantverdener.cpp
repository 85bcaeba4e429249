// The shipped world with a few random faults, 150 times over, played by the real game from a
// short script, as a black-box fuzzer would: every world is loaded or refused with a message, and
// every game ends with the game's own exit status. A crash, a hang or a sanitizer's report (its
// own exit status, in an optimised sanitizer build a leak on the way out among them) fails it.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "../Hjaelp.h"
#include "../Spilskript.h"
#include "Proces.h"

namespace {

const std::filesystem::path kDat = RUVOVUD_DAT;
constexpr unsigned kVerdener = 150;

using Filer = std::vector<std::pair<std::string, std::string>>;

Filer laesVerden() {
  Filer filer;
  for (const auto& fil : std::filesystem::directory_iterator(kDat)) {
    std::ifstream ind(fil.path(), std::ios::binary);
    filer.emplace_back(fil.path().filename().string(),
                       std::string(std::istreambuf_iterator<char>(ind), {}));
  }
  std::sort(filer.begin(), filer.end());
  return filer;
}

// One fault of the kinds an author's slip or a damaged file brings: a byte changed to one that
// means something to the reader, a stretch gone, a line twice or missing, a file cut short, a
// number far too large.
void indfoerFejl(std::string& tekst, std::mt19937& tilfaeldig) {
  if (tekst.empty()) return;
  const auto hvor = [&](std::size_t antal) {
    return std::uniform_int_distribution<std::size_t>(0, antal - 1)(tilfaeldig);
  };
  static const std::string kTegn("; \n\r09-\xff\xe6\0", 10);
  const std::size_t i = hvor(tekst.size());
  const std::size_t linje =
      tekst.rfind('\n', i) == std::string::npos ? 0 : tekst.rfind('\n', i) + 1;
  const std::size_t linjeSlut = std::min(tekst.find('\n', i), tekst.size() - 1) + 1;
  switch (hvor(6)) {
    case 0:
      tekst[i] = kTegn[hvor(kTegn.size())];
      break;
    case 1:
      tekst.erase(i, 1 + hvor(64));
      break;
    case 2:
      tekst.insert(linje, tekst.substr(linje, linjeSlut - linje));
      break;
    case 3:
      tekst.erase(linje, linjeSlut - linje);
      break;
    case 4:
      tekst.resize(i);
      break;
    default:
      tekst.insert(i, "99999999999999999999");
      break;
  }
}

TEST(Mutantverdener, HverVerdenIndlaesesEllerAfvisesOgSpilletEnderSomDetSkal) {
  const Filer verden = laesVerden();
  const test::TempMappe mappe;
  unsigned spillet = 0;
  for (unsigned nummer = 1; nummer <= kVerdener; ++nummer) {
    std::mt19937 tilfaeldig(nummer);
    Filer mutant = verden;
    for (unsigned fejl = 1 + tilfaeldig() % 3; fejl > 0; --fejl) {
      indfoerFejl(mutant[tilfaeldig() % mutant.size()].second, tilfaeldig);
    }
    const std::filesystem::path rod = mappe.sti() / std::to_string(nummer);
    std::filesystem::create_directories(rod / "dat");
    for (const auto& [navn, indhold] : mutant) {
      std::ofstream(rod / "dat" / navn, std::ios::binary) << indhold;
    }
    std::string ind = "Ib\n";
    for (const std::string& linje : test::spilskript(nummer, 30)) ind += linje + "\n";
    const test::Miljoe miljoe = test::medSanitizerStatus(
        {{"RUVOVUD_SEED", std::to_string(nummer)}, {"RUVOVUD_GEMMER", (rod / "gem").string()}});
    const test::Afslutning a =
        test::koer({RUVOVUD_SPIL, "--verden", rod.string()}, ind + "slut\n", miljoe);
    ASSERT_EQ(a.signal, 0) << "world " << nummer << " in " << rod;
    ASSERT_TRUE(a.status == 0 || a.status == 1) << "world " << nummer << ": status " << a.status;
    if (a.ud.find("verden er klar!") != std::string::npos) ++spillet;
  }
  // Most faults leave a world that still plays; were none played, the game would not be tried.
  EXPECT_GT(spillet, kVerdener / 2);
}

}  // namespace
