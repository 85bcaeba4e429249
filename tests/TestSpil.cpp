// A game is whole in itself: two games in one process, or a check of the world beside a game,
// never draw from each other's dice, so each plays exactly as it would alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Aabning.h"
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
  forloeb::straks(p.spil.spilTilEnde());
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
    if (aSpiller) aSpiller = forloeb::straks(a.spil.tur());
    if (bSpiller) bSpiller = forloeb::straks(b.spil.tur());
    ++ture;
  }
  EXPECT_GT(ture, 250);
  EXPECT_EQ(a.ud.tekst(), forventet);
  EXPECT_EQ(b.ud.tekst(), forventet);
}

// Tells as a script's narrator does, but has no lines at hand: its game waits for each one.
class Ventende : public fortaeller::Optager {
 protected:
  bool harLinjerne() const override { return false; }
};

// The opening and the whole game, played as a front-end plays it, a line given at each wait, tell
// what the same game tells read from a script, and wait for the name, then for commands only; the
// game is over when its last line is given, and the end of input ends it as the script's end does.
TEST(Spil, IStegSpillesSpilletSomFraEtManuskript) {
  const struct {
    const char* hvad;
    std::string ind;
  } tilfaelde[] = {{"quits", "Ole\n" + kommandoer() + "slut\n"}, {"input ends", "Ole\nh\ng ned\n"}};
  for (const auto& t : tilfaelde) {
    SCOPED_TRACE(t.hvad);
    const auto level = Datakilde::fraMappe(kDat).hent("level.csv");
    test::FangUd manuskript(t.ind);
    Spil fraManuskript(manuskript, Datakilde::fraMappe(kDat), 42);
    fraManuskript.start(aabning::spil(fraManuskript, false, kDat, level));
    EXPECT_EQ(fraManuskript.venterPaa(), std::nullopt);

    Ventende ud;
    Spil spil(ud, Datakilde::fraMappe(kDat), 42);
    spil.start(aabning::spil(spil, false, kDat, level));
    std::istringstream linjer(t.ind);
    std::vector<fortaeller::Linjeart> ventet;
    while (const std::optional<fortaeller::Linjeart> art = spil.venterPaa()) {
      ventet.push_back(*art);
      std::string linje;
      spil.giv(std::getline(linjer, linje) ? std::optional(linje) : std::nullopt);
    }
    EXPECT_EQ(ud.tekst(), manuskript.tekst());
    ASSERT_GT(ventet.size(), 2U);
    EXPECT_EQ(ventet.front(), fortaeller::Linjeart::navn);
    EXPECT_EQ(std::count(ventet.begin(), ventet.end(), fortaeller::Linjeart::kommando),
              static_cast<long>(ventet.size()) - 1);
    EXPECT_THROW(spil.giv("h"), std::logic_error) << "a line to a game that is over";
  }
}

// What goes wrong in a course after it waited reaches the front-end that gave it its line.
TEST(Spil, EnFejlEfterEnVentningNaarFrontenden) {
  Ventende ud;
  Spil spil(ud, Datakilde::fraMappe(kDat), 42);
  spil.start([](fortaeller::Fortaeller& f) -> forloeb::Forloeb<> {
    const std::optional<std::string> linje = co_await f.laesLinje(fortaeller::Linjeart::svar);
    throw std::runtime_error("efter " + linje.value_or(""));
  }(ud));
  ASSERT_EQ(spil.venterPaa(), fortaeller::Linjeart::svar);
  EXPECT_THROW(spil.giv("Ja"), std::runtime_error);
  EXPECT_EQ(spil.venterPaa(), std::nullopt);
}

// A course that waits for one answer through `f` and keeps it in `svar`.
forloeb::Forloeb<> venterPaaEtSvar(fortaeller::Fortaeller& f, std::optional<std::string>& svar) {
  svar = co_await f.laesLinje(fortaeller::Linjeart::svar);
}

forloeb::Forloeb<> slutterStraks() {
  co_return;
}

// A course the game lets go of takes its wait with it: a line given after is refused and reaches
// nothing of the course that is gone.
TEST(Spil, EtSluppetForloebVenterIkkeLaengere) {
  Ventende ud;
  Spil spil(ud, Datakilde::fraMappe(kDat), 42);
  std::optional<std::string> svar;
  spil.start(venterPaaEtSvar(ud, svar));
  ASSERT_EQ(spil.venterPaa(), fortaeller::Linjeart::svar);
  spil.start(slutterStraks());
  EXPECT_EQ(spil.venterPaa(), std::nullopt);
  EXPECT_THROW(spil.giv("Ja"), std::logic_error);
  EXPECT_EQ(svar, std::nullopt);
}

// A game waits only through the narrator it was built with: a course that would wait through
// another is refused as it starts, and no game then waits for its line, neither this one nor the
// game that other narrator tells.
TEST(Spil, EtForloebVenterKunGennemSitSpilsFortaeller) {
  for (const bool andenHarEtSpil : {false, true}) {
    SCOPED_TRACE(andenHarEtSpil ? "the narrator of another game" : "a narrator of no game");
    Ventende egen;
    Ventende anden;
    Spil spil(egen, Datakilde::fraMappe(kDat), 42);
    std::optional<Spil> andet;
    if (andenHarEtSpil) andet.emplace(anden, Datakilde::fraMappe(kDat), 42);
    std::optional<std::string> svar;
    EXPECT_THROW(spil.start(venterPaaEtSvar(anden, svar)), std::logic_error);
    EXPECT_EQ(spil.venterPaa(), std::nullopt);
    if (andet) {
      EXPECT_EQ(andet->venterPaa(), std::nullopt);
    }
  }
}

// One narrator tells one game at a time; once that game is gone it may tell the next.
TEST(Spil, EnFortaellerFortaellerEtSpilAdGangen) {
  Ventende ud;
  {
    Spil foerste(ud, Datakilde::fraMappe(kDat), 42);
    EXPECT_THROW(Spil(ud, Datakilde::fraMappe(kDat), 42), std::logic_error);
    std::optional<std::string> svar;
    foerste.start(venterPaaEtSvar(ud, svar));
  }
  Spil naeste(ud, Datakilde::fraMappe(kDat), 42);
  std::optional<std::string> svar;
  naeste.start(venterPaaEtSvar(ud, svar));
  ASSERT_EQ(naeste.venterPaa(), fortaeller::Linjeart::svar);
  naeste.giv("Ja");
  EXPECT_EQ(svar, "Ja");
  EXPECT_EQ(naeste.venterPaa(), std::nullopt);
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
  } while (forloeb::straks(p.spil.tur()));
  EXPECT_EQ(p.ud.tekst(), forventet);
}

// A monster brought back from a save strikes with the dice of the game it comes back into: an
// unarmed one rolls its own damage die there.
TEST(Spil, EtMonsterFraEnGemningSlaarMedSpilletsTerninger) {
  Parti gemt(kommandoer());
  forloeb::straks(gemt.spil.spilTilEnde());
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
