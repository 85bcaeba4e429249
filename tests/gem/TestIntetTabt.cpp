// The ways games were lost that the player had been told were kept, each as the player met it:
// a "hent" after "gem", a copy of a game played in another window, and "hent autogem" while
// another game of the same name was kept later.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "../Hjaelp.h"
#include "Proces.h"

namespace {

const std::string kVerdensRod = std::filesystem::path(RUVOVUD_DAT).parent_path().string();

std::string indhold(const std::filesystem::path& fil) {
  std::ifstream ind(fil, std::ios::binary);
  return {std::istreambuf_iterator<char>(ind), std::istreambuf_iterator<char>()};
}

// True once the game has asked for its `n`th command.
auto venterPaa(std::size_t n) {
  return [n](const std::string& ud) {
    static const std::regex kPrompt(R"(\n-?[0-9]+/-?[0-9]+>)");
    return static_cast<std::size_t>(std::distance(
               std::sregex_iterator(ud.begin(), ud.end(), kPrompt), std::sregex_iterator())) >= n;
  };
}

class IntetTabt : public ::testing::Test {
 protected:
  test::Afslutning koer(const std::string& ind, std::vector<std::string> ekstra = {}) const {
    std::vector<std::string> argv = spil();
    argv.insert(argv.end(), ekstra.begin(), ekstra.end());
    return test::koer(argv, ind, miljoe());
  }
  std::vector<std::string> spil() const { return {RUVOVUD_SPIL, "--verden", kVerdensRod}; }
  test::Miljoe miljoe() const {
    return {{"RUVOVUD_SEED", "5"}, {"RUVOVUD_GEMMER", mappe_.sti().string()}};
  }
  std::filesystem::path fil(const std::string& navn) const { return mappe_.sti() / navn; }

  test::TempMappe mappe_;
};

// The player's own pipe: "gem", the kofte put on, "hent" of the saved game, played on and quit.
// The game "hent" kept is where it said, with the kofte, and "gemte" lists it.
TEST_F(IntetTabt, HentEfterGemSkriverIkkeOverDetBeholdte) {
  const test::Afslutning a = koer("Karl\n\ngem\nb kofte\ng ned\nhent\ng ned\nslut\n\n");
  ASSERT_EQ(a.status, 0);
  EXPECT_NE(a.ud.find("Dit spil er gemt i \"autogem-Karl\", foer et andet hentes.\n"
                      "Spillet \"spil\" er hentet."),
            std::string::npos);
  EXPECT_NE(a.ud.find("\nDit spil er gemt i \"autogem-Karl-2\", for \"autogem-Karl\" holder et "
                      "andet spil.\n"),
            std::string::npos)
      << a.ud.substr(a.ud.size() - 400);
  const test::Afslutning hentet = koer("Ole\nhent autogem-Karl\nstat\ngemte\nslut\n");
  EXPECT_NE(hentet.ud.find("rustning       : kofte"), std::string::npos) << "the kofte is kept";
  EXPECT_NE(hentet.ud.find("  autogem-Karl: Karl"), std::string::npos) << "listed by gemte";
  EXPECT_NE(hentet.ud.find("  autogem-Karl-2: Karl"), std::string::npos) << "listed by gemte";
}

// A second window brings back the autosave the first one plays: the second window's own game,
// kept before the copy is loaded, stays as it was kept, and the copy goes to a file of its own.
TEST_F(IntetTabt, EnKopiSkriverIkkeOverDetSpilDenBeholdt) {
  ASSERT_EQ(koer("Astrid\ng nord\nslut\n").status, 0);
  // --fortsaet is not asked in a pipe: the first window goes on with Astrid's game.
  test::Proces holder(
      [this] {
        std::vector<std::string> a = spil();
        a.push_back("--fortsaet");
        return a;
      }(),
      miljoe());
  ASSERT_TRUE(holder.laesTil(venterPaa(1)));
  test::Proces anden(spil(), miljoe());
  anden.skriv("Astrid\ng ost\nhent autogem-Astrid\n");
  ASSERT_TRUE(anden.laesTil(venterPaa(3)));
  const std::string beholdt = indhold(fil("autogem-Astrid-2.gem"));
  ASSERT_FALSE(beholdt.empty()) << "the second window's game was kept first";
  anden.skriv("g syd\nslut\n");
  const test::Afslutning a = anden.vent();
  EXPECT_NE(a.ud.find("her spilles en kopi, som gemmes for sig."), std::string::npos);
  EXPECT_EQ(indhold(fil("autogem-Astrid-2.gem")), beholdt);
  EXPECT_TRUE(std::filesystem::exists(fil("autogem-Astrid-3.gem"))) << "the copy's own file";
  holder.skriv("slut\n");
  EXPECT_EQ(holder.vent().status, 0);
}

// Two characters of one name: the first window's "hent autogem" brings back its own game, not the
// other Astrid's that was kept later.
TEST_F(IntetTabt, HentAutogemHenterSitEgetSpil) {
  ASSERT_EQ(koer("Astrid\ng nord\nslut\n").status, 0);
  const std::string eget = indhold(fil("autogem-Astrid.gem"));
  test::Proces foerste(
      [this] {
        std::vector<std::string> a = spil();
        a.push_back("--fortsaet");
        return a;
      }(),
      miljoe());
  ASSERT_TRUE(foerste.laesTil(venterPaa(1)));
  ASSERT_EQ(koer("Astrid\ng ost\ng vest\ng ost\nslut\n").status, 0);
  ASSERT_TRUE(std::filesystem::exists(fil("autogem-Astrid-2.gem")));
  foerste.skriv("hent autogem\n");
  ASSERT_TRUE(foerste.laesTil(venterPaa(2)));
  foerste.skriv("slut\n");
  const test::Afslutning a = foerste.vent();
  EXPECT_NE(a.ud.find("Spillet \"autogem-Astrid\" er hentet."), std::string::npos);
  EXPECT_EQ(a.ud.find("et andet spil"), std::string::npos);
  EXPECT_EQ(indhold(fil("autogem-Astrid.gem")), eget) << "nothing changed, nothing written";
}

}  // namespace
