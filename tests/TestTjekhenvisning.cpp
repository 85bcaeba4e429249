// The hint the game gives at a terminal when its world has problems: what it says and where it
// says it.

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "Hjaelp.h"
#include "Tegnsaet.h"
#include "tjek/Tjekhenvisning.h"

namespace {

const std::filesystem::path kSkibet = RUVOVUD_DAT;
// The pipe tests' world, whose files hold errors and warnings.
const std::filesystem::path kFejlbehaeftet = kSkibet.parent_path() / "tests" / "e2e" / "verden";

struct Henvist {
  std::string ud;
  std::string fejl;
};

Henvist henvis(const std::filesystem::path& datMappe) {
  const test::FangStroem ud(std::cout);
  const test::FangStroem fejl;
  tjek::henvisTilTjek(verdensmappe::Fund{datMappe, ""});
  // In Latin-1, as the cases are written; standard error here is no terminal, so it is UTF-8.
  return {ud.tekst(), tegnsaet::utf8TilLatin1(fejl.tekst())};
}

const std::string kFoersteFejl =
    "/verden.csv:2: fejl: udgangen mod op f\xf8rer til rum 99, som ikke findes; udgangen bruges "
    "ikke\n";

}  // namespace

// The author is told on standard error alone, with the folder the game was given, so that the
// command can be copied as it stands; a world found in the folder the game started in needs none.
TEST(Tjekhenvisning, NaevnerVerdenenSomSpilletFandtDen) {
  {
    SCOPED_TRACE("--verden");
    const Henvist h = henvis(kFejlbehaeftet / "dat");
    EXPECT_EQ(h.ud, "");
    EXPECT_EQ(h.fejl,
              "ruvovud: verdenen har 4 fejl og 7 advarsler (og 1 f\xf8lgefejl); f\xf8rst: " +
                  (kFejlbehaeftet / "dat").string() + kFoersteFejl +
                  "ruvovud: se dem alle med: ruvovud-tjek --verden \"" + kFejlbehaeftet.string() +
                  "\"\n");
  }
  {
    SCOPED_TRACE("the folder the game started in");
    const test::IAndenMappe her(kFejlbehaeftet);
    const Henvist h = henvis("dat");
    EXPECT_EQ(h.ud, "");
    EXPECT_EQ(h.fejl,
              "ruvovud: verdenen har 4 fejl og 7 advarsler (og 1 f\xf8lgefejl); f\xf8rst: dat" +
                  kFoersteFejl + "ruvovud: se dem alle med: ruvovud-tjek\n");
  }
}

TEST(Tjekhenvisning, EnVerdenUdenProblemerFaarIntetOrd) {
  const Henvist h = henvis(kSkibet);
  EXPECT_EQ(h.ud, "");
  EXPECT_EQ(h.fejl, "");
}

// The command names the checker that came with the game, so it runs where the game was started:
// by its bare name when the PATH finds that very checker, else by its path.
TEST(Tjekhenvisning, KommandoenFindesHvorSpilletStartede) {
  const test::TempMappe t;
  for (const char* fil :
       {"bygget/ruvovud", "bygget/tools/ruvovud-tjek", "andet/ruvovud-tjek", "inst/bin/ruvovud",
        "inst/bin/ruvovud-tjek", "deb/games/ruvovud", "deb/bin/ruvovud-tjek", "alene/ruvovud"}) {
    std::filesystem::create_directories((t.sti() / fil).parent_path());
    t.skriv(fil, "");
  }
  const std::string d = t.sti().string();
  struct Tilfaelde {
    const char* navn;
    const char* spil;
    std::string sti;
    std::string forventet;
  };
  const std::vector<Tilfaelde> alle = {
      {"a build tree, not on the PATH", "bygget/ruvovud", "", d + "/bygget/tools/ruvovud-tjek"},
      {"a build tree on the PATH", "bygget/ruvovud", "/ingen:" + d + "/bygget/tools",
       "ruvovud-tjek"},
      {"another checker first on the PATH", "bygget/ruvovud", d + "/andet:" + d + "/bygget/tools",
       d + "/bygget/tools/ruvovud-tjek"},
      {"installed beside the game", "inst/bin/ruvovud", d + "/inst/bin", "ruvovud-tjek"},
      {"Debian's games and bin", "deb/games/ruvovud", d + "/deb/bin:" + d + "/deb/games",
       "ruvovud-tjek"},
      {"Debian's, bin not on the PATH", "deb/games/ruvovud", "", d + "/deb/bin/ruvovud-tjek"},
      {"no checker came with the game", "alene/ruvovud", d + "/andet", "ruvovud-tjek"},
  };
  for (const Tilfaelde& a : alle) {
    SCOPED_TRACE(a.navn);
    EXPECT_EQ(tjek::tjekKommando(t.sti() / a.spil, a.sti), a.forventet);
  }
}
