// The hint the game gives at a terminal when its world has problems: what it says and where it
// says it.

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>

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
  return {ud.tekst(), konsol::tegnsaet::utf8TilLatin1(fejl.tekst())};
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
              "ruvovud: verdenen har 4 fejl og 5 advarsler (og 1 f\xf8lgefejl); f\xf8rst: " +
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
              "ruvovud: verdenen har 4 fejl og 5 advarsler (og 1 f\xf8lgefejl); f\xf8rst: dat" +
                  kFoersteFejl + "ruvovud: se dem alle med: ruvovud-tjek\n");
  }
}

TEST(Tjekhenvisning, EnVerdenUdenProblemerFaarIntetOrd) {
  const Henvist h = henvis(kSkibet);
  EXPECT_EQ(h.ud, "");
  EXPECT_EQ(h.fejl, "");
}
