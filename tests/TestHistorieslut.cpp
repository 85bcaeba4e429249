// The shipped world's story ends when its last person has given the reward: a watching player is
// told so, a script reads the game's words as they always were.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Afslutning.h"
#include "Datakilde.h"
#include "Felt.h"
#include "Hjaelp.h"
#include "Npc.h"
#include "Spil.h"
#include "Verden.h"

namespace {

const std::string kDat = RUVOVUD_DAT;
const std::string kSpilletsSlutning = "Historien er slut: du har l\xf8st alle opgaver";
const std::string kSpilVidere = "Du kan spille videre, s\xe5 l\xe6nge du vil.";

struct Person {
  Felt* rum;
  std::string navn;
  std::string vagtArt;
  Felt* vagtRum;
};

Felt* somRum(const Verden& v, const Felt* f) {
  for (std::size_t i = 0; i < v.rum().stoerrelse(); ++i) {
    if (v.rum()[i] == f) return v.rum()[i];
  }
  return nullptr;
}

std::vector<Person> personer(const Verden& v) {
  std::vector<Person> alle;
  for (std::size_t i = 0; i < v.rum().stoerrelse(); ++i) {
    Felt* rum = v.rum()[i];
    for (std::size_t p = 0; p < rum->npcer().size(); ++p) {
      alle.push_back(
          {rum, rum->npcer()[p]->hentNavn(), rum->vagtArt(p), somRum(v, rum->vagtRum(p))});
    }
  }
  return alle;
}

void fjernAlle(Felt* rum, const std::string& art) {
  while (rum->findesVaesen(art)) rum->fjernVaesen(rum->findVaesen(art));
}

// A seeded game of the shipped world in which every watched monster is gone: the player is set
// before each person in turn and speaks to them, one turn each. Gives what was told, and where in
// it the last turn began.
struct Udfald {
  std::string tekst;
  std::size_t sidsteTur = 0;
};

Udfald talMedAlle(bool tilskuer, std::optional<std::string> afslutning) {
  std::string ind;
  {
    test::FangUd stille;
    Spil opslag(stille, Datakilde::fraMappe(kDat), 42);
    for (const Person& p : personer(opslag.verden())) ind += "tal " + p.navn + "\n";
  }

  test::FangUd ud(ind, tilskuer);
  Spil spil(ud, Datakilde::fraMappe(kDat), 42);
  spil.begynd("Ole", Datakilde::fraMappe(kDat).hent("level.csv"), std::move(afslutning));
  Verden& v = spil.verden();
  Udfald u;
  for (const Person& p : personer(v)) {
    // Nothing stands in the person's room or where their monster stood: no blow, no return.
    while (p.rum->erDerVaesner()) p.rum->fjernVaesen(p.rum->vaesner().front().get());
    fjernAlle(p.vagtRum, p.vagtArt);
    v.aFelt = p.rum;
    u.sidsteTur = ud.tekst().size();
    EXPECT_TRUE(forloeb::straks(spil.tur()));
  }
  EXPECT_EQ(v.opgaver().loeste, v.opgaver().alle);
  u.tekst = ud.tekst();
  return u;
}

TEST(Historieslut, DenSidsteBeloenningFortaellerEnSeendeSpillerAtHistorienErSlut) {
  const Udfald u = talMedAlle(true, std::nullopt);
  const std::size_t slut = u.tekst.find(kSpilletsSlutning);
  ASSERT_NE(slut, std::string::npos);
  EXPECT_GT(slut, u.sidsteTur) << "told only after the last reward";
  EXPECT_EQ(u.tekst.find(kSpilletsSlutning, slut + 1), std::string::npos);
  EXPECT_NE(u.tekst.find("og l\xf8ste 12 opgaver.\n", slut), std::string::npos);
  EXPECT_NE(u.tekst.find("Ialt spiller du : ", slut), std::string::npos);
  EXPECT_NE(u.tekst.find(kSpilVidere, slut), std::string::npos);
  EXPECT_NE(u.tekst.find("Du n\xe5"
                         "ede niveau ",
                         slut),
            std::string::npos);
}

TEST(Historieslut, VerdenensEgneOrdStaarISpilletsSted) {
  const Udfald u = talMedAlle(true, "Sigrid og du g\xe5r hjem.\r\nSlut.\r\n");
  EXPECT_EQ(u.tekst.find(kSpilletsSlutning), std::string::npos);
  const std::size_t slut = u.tekst.find("Sigrid og du g\xe5r hjem.\nSlut.\nDu n\xe5");
  ASSERT_NE(slut, std::string::npos);
  EXPECT_GT(slut, u.sidsteTur);
  EXPECT_NE(u.tekst.find(kSpilVidere, slut), std::string::npos);
}

TEST(Historieslut, EtSkriptLaeserSpilletsOrdSomFoer) {
  const Udfald u = talMedAlle(false, "Sigrid og du g\xe5r hjem.\n");
  for (const std::string& ord : {kSpilletsSlutning, kSpilVidere, std::string("g\xe5r hjem")}) {
    EXPECT_EQ(u.tekst.find(ord), std::string::npos) << ord;
  }
}

TEST(Historieslut, VerdenensFilLaesesSomIndledningen) {
  test::TempMappe mappe;
  EXPECT_EQ(afslutning::laes(mappe.sti()), std::nullopt);
  mappe.skriv(afslutning::kFilnavn, "Hjem igen.\r\n");
  EXPECT_EQ(afslutning::laes(mappe.sti()), "Hjem igen.\r\n");
}

}  // namespace
