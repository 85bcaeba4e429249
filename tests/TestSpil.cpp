// A game is whole in itself: two games in one process, or a check of the world beside a game,
// never draw from each other's dice, so each plays exactly as it would alone.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <string>

#include "Datakilde.h"
#include "Felt.h"
#include "Hjaelp.h"
#include "Spil.h"
#include "Spiller.h"
#include "Spilskript.h"
#include "gem/Spilstand.h"
#include "tjek/Verdenstjek.h"

namespace {

const std::string kDat = RUVOVUD_DAT;

// Walking, fighting and resting in the shipped world, ending with the dice shown outright.
std::string kommandoer() {
  std::string ind;
  for (const std::string& linje : test::spilskript(5, 300)) ind += linje + "\n";
  return ind + "slaa\n";
}

// A game of the shipped world seeded 42, played by Ole from `ind`.
struct Parti {
  explicit Parti(const std::string& ind) : ud(ind), spil(ud, Datakilde::fraMappe(kDat), 42) {
    spil.begynd("Ole", Datakilde::fraMappe(kDat).hent("level.csv"));
  }
  test::FangUd ud;
  Spil spil;
};

std::string alene() {
  Parti p(kommandoer());
  p.spil.spilTilEnde();
  return p.ud.tekst();
}

TEST(Spil, ToSpilMedSammeFroeSpillerEnsSkiftevisKommandoForKommando) {
  const std::string forventet = alene();
  Parti a(kommandoer());
  Parti b(kommandoer());
  bool aSpiller = true;
  bool bSpiller = true;
  int ture = 0;
  while (aSpiller || bSpiller) {
    if (aSpiller) aSpiller = a.spil.tur();
    if (bSpiller) bSpiller = b.spil.tur();
    ++ture;
  }
  EXPECT_GT(ture, 250);
  EXPECT_EQ(a.ud.tekst(), forventet);
  EXPECT_EQ(b.ud.tekst(), forventet);
}

// The checker builds the world once more, and its monsters roll their hit points as they load.
TEST(Spil, EtTjekAfVerdenMellemToKommandoerAendrerIntetISpillet) {
  const std::string forventet = alene();
  Parti p(kommandoer());
  int tur = 0;
  do {
    if (tur++ % 25 == 0) {
      EXPECT_FALSE(tjek::tjekMappe(std::filesystem::path(kDat).parent_path()).oversigt.empty());
    }
  } while (p.spil.tur());
  EXPECT_EQ(p.ud.tekst(), forventet);
}

// A monster brought back from a save strikes with the dice of the game it comes back into: an
// unarmed one rolls its own damage die there.
TEST(Spil, EtMonsterFraEnGemningSlaarMedSpilletsTerninger) {
  Parti gemt(kommandoer());
  gemt.spil.spilTilEnde();
  const std::string tekst = gem::skriv(gemt.spil.verden(), *gemt.spil.spiller(), true, "d");
  Parti p("");
  const gem::Laesning l = gem::laes(tekst, p.spil.verden(), "d");
  ASSERT_TRUE(l.stand) << l.fejl;
  bool levende = true;
  gem::saetStand(*l.stand, p.spil.verden(), *p.spil.spiller(), levende);
  Vaesen* ubevaebnet = nullptr;
  const Katalog<Felt>& rum = p.spil.verden().rum();
  for (std::size_t i = 0; i < rum.stoerrelse() && ubevaebnet == nullptr; ++i) {
    for (const auto& v : rum[i]->vaesner()) {
      if (!v->vaaben_) ubevaebnet = v.get();
    }
  }
  ASSERT_NE(ubevaebnet, nullptr);
  test::FastTerning terning(p.spil.terninger());
  terning.tilfoej(1, 8);
  test::FangUd ud;
  ubevaebnet->angrib(ud, p.spil.spiller());
  std::deque<int> forventet{20, ubevaebnet->gem().uVMaxSkade};
  forventet.insert(forventet.end(), 6, 20);
  EXPECT_EQ(terning.rulledeOejne(), forventet);
}

}  // namespace
