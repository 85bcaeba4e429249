// A player reborn in heaven at one life point, while the clock's monster took the garden at its
// door: the prayer carries them past it, and a watching player is told it can.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "Datakilde.h"
#include "Hjaelp.h"
#include "Spil.h"

namespace {

const std::filesystem::path kE2e =
    std::filesystem::path(RUVOVUD_DAT).parent_path() / "tests" / "e2e";
const std::string kHint =
    "(Monstre kan vente uden for himlen; skriv bed, s\xe5 f\xf8rer et lys dig uden om dem.)\n";
const std::string kBoen = "Du beder, og et lys f\xf8rer dig uden om monstrene.\n";

// The end-to-end case's game, its name left to `begynd`, with a player who watches or not.
std::string spil(bool tilskuer) {
  std::ifstream skript(kE2e / "tilfaelde" / "himmel-bed.ind", std::ios::binary);
  std::string ind(std::istreambuf_iterator<char>(skript), {});
  const std::string navn = ind.substr(0, ind.find('\n'));
  ind.erase(0, navn.size() + 1);
  const Datakilde kilde = Datakilde::fraMappe((kE2e / "himmel-bed" / "dat").string());
  test::FangUd ud(ind, tilskuer);
  Spil s(ud, kilde, 1);
  s.begynd(navn, kilde.hent("level.csv"));
  forloeb::straks(s.spilTilEnde());
  return ud.tekst();
}

TEST(Himmelboen, DenSeendeGenfoedteFaarAtVideAtDenKanBedeSigUd) {
  const std::string tekst = spil(true);
  const std::size_t genfoedt = tekst.find("Du har mistet: ");
  ASSERT_NE(genfoedt, std::string::npos) << tekst;
  const std::size_t hint = tekst.find(kHint, genfoedt);
  ASSERT_NE(hint, std::string::npos) << tekst.substr(genfoedt);
  EXPECT_EQ(tekst.find(kHint, hint + 1), std::string::npos) << "told once, at the rebirth";
  EXPECT_EQ(tekst.find(kHint), hint) << "not before the player died";
  EXPECT_NE(tekst.find(kBoen + "\nRum: En stille lund", hint), std::string::npos)
      << tekst.substr(hint);
}

TEST(Himmelboen, EtSkriptLaeserKunSpilletsOrd) {
  const std::string tekst = spil(false);
  EXPECT_EQ(tekst.find("(Monstre kan vente"), std::string::npos);
  EXPECT_NE(tekst.find(kBoen + "\nRum: En stille lund"), std::string::npos);
}

}  // namespace
