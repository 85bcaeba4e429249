// The one reader of the command lines: options found in order with their values, the first thing
// that cannot be read ending the reading, the usage text laid out from the same table, and the
// author's tools' rule for the world's folder.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forsider/Tilvalg.h"

namespace {

enum Hvad { kFlag, kFil, kEn, kVerden };

const tilvalg::Tilvalg kTabel[] = {
    {.hvad = tilvalg::kOrd, .vist = "ORD", .hjaelp = "hvad ordene er\nover to linjer"},
    {.hvad = kFlag, .navne = {"-f", "--flag"}, .vist = "-f, --flag", .hjaelp = "et flag"},
    {.hvad = kFil, .navne = {"-o"}, .vaerdi = "et filnavn", .vist = "-o FIL", .hjaelp = "fil"},
    {.hvad = kEn,
     .navne = {"--en"},
     .vaerdi = "en mappe",
     .medLighedstegn = true,
     .kunEnGang = true,
     .vist = "--en MAPPE",
     .hjaelp = "kun een"},
    {.hvad = kVerden, .navne = {"--verden"}, .vaerdi = "en mappe"},
};

std::string navngiv(const std::vector<std::string>& argumenter) {
  std::string navn;
  for (const std::string& a : argumenter) navn += "[" + a + "]";
  return navn;
}

using Fejl = tilvalg::Laest::Fejl;

struct Laesning {
  std::vector<std::string> argumenter;
  // Each found as hvad:tekst.
  std::vector<std::string> fund;
  Fejl fejl = Fejl::ingen;
  std::string fejlNavn = {};
};

const Laesning kLaesninger[] = {
    {{}, {}},
    {{"--flag", "a", "-o", "f", "-f"}, {"0:", "-1:a", "1:f", "0:"}},
    {{"-o", "--flag"}, {"1:--flag"}},
    {{"-o", ""}, {"1:"}},
    {{"--en=x", "b"}, {"2:x", "-1:b"}},
    {{"--en="}, {"2:"}},
    {{"-o=f"}, {"-2:-o=f"}},
    {{"--flag=ja"}, {"-2:--flag=ja"}},
    {{"--enx"}, {"-2:--enx"}},
    {{"-", ""}, {"-2:-", "-1:"}},
    {{"a", "-o"}, {"-1:a"}, Fejl::manglerVaerdi, "-o"},
    // Given twice is the error, whether or not a value follows the second.
    {{"--en", "a", "--en"}, {"2:a"}, Fejl::givetIgen, "--en"},
    {{"--en=a", "--en", "b", "-o"}, {"2:a"}, Fejl::givetIgen, "--en"},
    {{"--en"}, {}, Fejl::manglerVaerdi, "--en"},
    // Only an option marked so is refused a second time.
    {{"-o", "a", "-o", "b"}, {"1:a", "1:b"}},
};

TEST(Tilvalg, LaeserHvertTilfaelde) {
  for (const Laesning& t : kLaesninger) {
    SCOPED_TRACE(navngiv(t.argumenter));
    const tilvalg::Laest laest = tilvalg::laes(kTabel, t.argumenter);
    std::vector<std::string> fund;
    for (const tilvalg::Fund& f : laest.fund)
      fund.push_back(std::to_string(f.hvad) + ":" + f.tekst);
    EXPECT_EQ(fund, t.fund);
    EXPECT_EQ(laest.fejl, t.fejl);
    EXPECT_EQ(laest.ok(), t.fejl == Fejl::ingen);
    if (!laest.ok()) {
      EXPECT_EQ(laest.navn(), t.fejlNavn);
    }
  }
}

TEST(Tilvalg, BrugStillerRaekkerneOp) {
  EXPECT_EQ(tilvalg::brug("Brug: x\n", kTabel, 6, "Til sidst.\n"),
            "Brug: x\n"
            "  ORD     hvad ordene er\n"
            "          over to linjer\n"
            "  -f, --flag  et flag\n"
            "  -o FIL  fil\n"
            "  --en MAPPE  kun een\n"
            "Til sidst.\n");
}

struct Vaerktoejslinje {
  std::vector<std::string> argumenter;
  std::string mappe;
  std::string fejl;
  // The tool's own options, each as hvad:tekst.
  std::vector<std::string> tilvalg = {};
};

const Vaerktoejslinje kVaerktoejslinjer[] = {
    {{"a"}, "a", ""},
    {{"--verden", "a", "-f", "-o", "f"}, "a", "", {"0:", "1:f"}},
    {{"--verden", "a", "b"}, "a", "kun \xc3\xa9n mappe ad gangen, men fik ogs\xc3\xa5 \"b\""},
    {{"a", "--verden", "b"}, "a", "kun \xc3\xa9n mappe ad gangen, men fik ogs\xc3\xa5 \"b\""},
    // An empty folder names none, so one may still follow.
    {{"--verden", "", "b"}, "b", ""},
    {{"--verden", "a", "--verden"}, "a", "--verden skal efterf\xc3\xb8lges af en mappe"},
    {{"-o"}, "", "-o skal efterf\xc3\xb8lges af et filnavn"},
    // The first thing that cannot be used is the one named; the argument as given.
    {{"-x\xe6", "-o"}, "", "ukendt tilvalg \"-x\xe6\""},
    {{"a", "b", "-x"}, "a", "kun \xc3\xa9n mappe ad gangen, men fik ogs\xc3\xa5 \"b\""},
    {{"--verden=a"}, "", "ukendt tilvalg \"--verden=a\""},
};

TEST(Tilvalg, VaerktoejerneTagerEenMappe) {
  for (const Vaerktoejslinje& t : kVaerktoejslinjer) {
    SCOPED_TRACE(navngiv(t.argumenter));
    const tilvalg::Vaerktoejslinje linje =
        tilvalg::laesVaerktoejslinje(kTabel, kVerden, t.argumenter);
    EXPECT_EQ(linje.fejl, t.fejl);
    if (!t.fejl.empty()) continue;
    EXPECT_EQ(linje.mappe, t.mappe);
    std::vector<std::string> tilvalg;
    for (const tilvalg::Fund& f : linje.tilvalg) {
      tilvalg.push_back(std::to_string(f.hvad) + ":" + f.tekst);
    }
    EXPECT_EQ(tilvalg, t.tilvalg);
  }
}

}  // namespace
