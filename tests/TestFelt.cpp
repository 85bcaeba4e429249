/*
 * Tests a room (Felt) through its exits, items, creatures, turns and persons, watching what it
 * prints through test::FangUd and fixing dice through test::FastTerning so that every outcome can
 * be traced. FangUd's tekst() reads the output so far, while tag() takes it, so each tag() sees
 * only what followed the last one. Rooms are built directly or through test::Kort, and monsters
 * through Kort::monster or nytMonster.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>

#include "Besked.h"
#include "Felt.h"
#include "Hjaelp.h"
#include "Npc.h"
#include "Rustning.h"
#include "Skjold.h"
#include "Ting.h"
#include "Vaaben.h"
#include "Vaesen.h"
#include "Verdensbygger.h"

namespace {

using test::Kort;
using test::nytMonster;

// The exact text an invalid direction prints, trailing newline included.
const std::string kBriller = "kontroller dine briller, l\xe6s p\xe5 sk\xe6rmen under udgange\n";

// A fresh room's six exits, directions 0 to 5, all lead back to the room itself, and building it
// prints nothing.
TEST(FeltUdgange, NytRumFoererKunTilSigSelv) {
  Felt f("t", "b", false);
  test::FangUd ud;
  for (int d = 0; d < 6; ++d) EXPECT_EQ(f.udgang(d), &f) << d;
  EXPECT_EQ(ud.tekst(), "");
}

// All six exits first lead to g, so a result of &f can only come from the invalid-direction path.
// The overload taking ud prints kBriller, while the one without ud prints nothing more, as the
// unchanged text shows.
TEST(FeltUdgange, UgyldigRetningMeldesOgFoererTilbage) {
  test::FangUd foer;
  Felt f("t", "b", false);
  Felt g("u", "c", false);
  for (int d = 0; d < 6; ++d) f.vedhaeftFelt(foer, d, &g);
  for (int i : {6, -1, 7, INT_MAX, INT_MIN}) {
    test::FangUd ud;
    EXPECT_EQ(f.udgang(ud, i), &f) << i;
    EXPECT_EQ(ud.tekst(), kBriller) << i;
    EXPECT_EQ(f.udgang(i), &f) << "asked, not walked: " << i;
    EXPECT_EQ(ud.tekst(), kBriller) << i;
  }
}

// The linking error prints the room's name straight after the message, with no space or newline.
// The exits checked afterwards show that a failed link leaves every exit as it was.
TEST(FeltUdgange, UgyldigSammenkaedningMeldesUdenLinjeskift) {
  Felt f("Hulen", "b", false);
  Felt g("u", "c", false);
  for (int i : {7, 6, -1, INT_MIN}) {
    test::FangUd ud;
    f.vedhaeftFelt(ud, i, &g);
    EXPECT_EQ(ud.tekst(),
              "fejl v. sammenk\xe6"
              "dningHulen")
        << i;
  }
  for (int d = 0; d < 6; ++d) EXPECT_EQ(f.udgang(d), &f) << d;
}

// An empty room answers nullptr silently, but a room with items reports "objekt ikke fundet" for
// an unmatched name. Names must match exactly in case and trailing space. Of two items with the
// same name, the first inserted is found, and fjernTing removes by pointer, so removing sten2
// leaves sten1 findable.
TEST(FeltTing, OpslagEfterNavnOgFjernelseEfterIdentitet) {
  Felt f("t", "b", false);
  EXPECT_EQ(f.findTing("Sten"), nullptr) << "nothing here is no message";

  Ting sten1("Sten", "den foerste", Ting::kAlmindelig);
  Ting pind("Pind", "", Ting::kAlmindelig);
  Ting sten2("Sten", "den anden", Ting::kAlmindelig);
  f.indsaetTing(&sten1);
  f.indsaetTing(&pind);
  f.indsaetTing(&sten2);

  EXPECT_EQ(f.findTing("Sten"), &sten1);
  EXPECT_EQ(test::beskedFra([&] { f.findTing("sten"); }), "objekt ikke fundet");
  EXPECT_EQ(test::beskedFra([&] { f.findTing("Sten "); }), "objekt ikke fundet");

  f.fjernTing(&sten2);
  EXPECT_EQ(f.findTing("Sten"), &sten1);
  f.fjernTing(&sten1);
  EXPECT_EQ(test::beskedFra([&] { f.findTing("Sten"); }), "objekt ikke fundet");
  // An item that is not here changes nothing.
  f.fjernTing(&sten2);
  EXPECT_EQ(f.findTing("Pind"), &pind);
}

// Once the room has monsters, an unknown name ("C") returns the first one instead of nullptr. Only
// findesVaesen tells a real match, and it is case-sensitive.
TEST(FeltVaesner, OpslagFalderTilbageTilDetFoersteMonster) {
  Terningmotor motor;
  Felt f("t", "b", false);
  EXPECT_EQ(f.findVaesen("A"), nullptr);
  EXPECT_FALSE(f.findesVaesen("A"));
  EXPECT_FALSE(f.erDerVaesner());

  Kort::monster(motor, &f, "A");
  Kort::monster(motor, &f, "B");
  Vaesen* a = f.findVaesen("A");
  Vaesen* b = f.findVaesen("B");
  EXPECT_EQ(a->hentArt(), "A");
  EXPECT_EQ(b->hentArt(), "B");
  EXPECT_EQ(f.findVaesen("C"), a);
  EXPECT_TRUE(f.findesVaesen("B"));
  EXPECT_FALSE(f.findesVaesen("C"));
  EXPECT_FALSE(f.findesVaesen("a"));
  EXPECT_TRUE(f.erDerVaesner());
}

// Each insertion rolls its own hit die for a new copy, and each life here is its roll plus 2: 3
// gives 5, 8 gives 10 and 6 gives 8. Damaging and removing the first copy leaves the second and
// the original untouched.
TEST(FeltVaesner, HvertIndsatMonsterErEnSelvstaendigKopi) {
  Terningmotor motor;
  Felt f("t", "b", false);
  // One hit die each: the original rolls 3, the two copies 8 and 6.
  test::FastTerning terning(motor, {3, 8, 6});
  Vaesen original(motor, "Ork", 1, 1, 2, 19, 1, 7, 10, 1, 4);
  f.indsaetVaesen(&original);
  f.indsaetVaesen(&original);
  EXPECT_EQ(terning.tilbage(), 0u);
  Vaesen* foerste = f.findVaesen("Ork");
  ASSERT_NE(foerste, &original);
  EXPECT_EQ(original.hentLiv(), 5);
  EXPECT_EQ(foerste->hentLiv(), 10);

  foerste->plusLiv(-4);
  f.fjernVaesen(foerste);
  Vaesen* anden = f.findVaesen("Ork");
  EXPECT_EQ(anden->hentLiv(), 8);
  EXPECT_EQ(original.hentLiv(), 5);
  // A creature that is not in the room is not removed.
  f.fjernVaesen(&original);
  EXPECT_EQ(f.findVaesen("Ork"), anden);
}

// Whatever the monster wore, the room's own items come first, then weapon, armour and shield in
// that order; an absent slot is skipped. The other monster, Rotte, stays in the room.
TEST(FeltVaesner, DraebtMonsterTaberAltDetBaererIFastRaekkefoelge) {
  Terningmotor motor;
  test::FangUd ud;
  const int skade[4] = {1, 6, 1, 0};
  Vaaben kniv(motor, "Kniv", "", skade);
  Rustning brynje("Brynje", "", 2);
  Skjold skjold("Skjold", "", 1);

  const struct {
    bool vaaben, rustning, skjold;
    std::string efter;
  } tilfaelde[] = {
      {true, true, true, " | Sten | Kniv | Brynje | Skjold"},
      {false, true, true, " | Sten | Brynje | Skjold"},
      {true, false, true, " | Sten | Kniv | Skjold"},
      {false, false, true, " | Sten | Skjold"},
      {true, true, false, " | Sten | Kniv | Brynje"},
      {false, false, false, " | Sten"},
  };
  for (const auto& t : tilfaelde) {
    Felt f("t", "b", false);
    Ting sten("Sten", "", Ting::kAlmindelig);
    f.indsaetTing(&sten);
    // Put on in the reverse order, so the order of the drop cannot come from the wearing.
    Vaesen ork = nytMonster(motor, "Ork");
    if (t.skjold) ork.brugTing(ud, &skjold);
    if (t.rustning) ork.brugTing(ud, &brynje);
    if (t.vaaben) ork.brugTing(ud, &kniv);
    f.indsaetVaesen(&ork);
    Kort::monster(motor, &f, "Rotte");

    test::FangUd ud;
    f.draebMon(ud, f.findVaesen("Ork"));
    EXPECT_EQ(ud.tag(), "\nOrk er doed\n");
    f.udsTing(ud);
    f.udsVaesen(ud);
    EXPECT_EQ(ud.tekst(), "\nTing     :" + t.efter + "\nMonstre  : | Rotte") << t.efter;
  }
}

// A monster whose turn is seen in the output: every roll of its blow is a 1, so it fumbles.
void fumlendeSlag(test::FastTerning& terning) {
  terning.tilfoej(1, 8);
}

// The dice hold just three fumbling blows and all are used, and only A, B and C appear in the
// output, so D and E do not strike. tik returns true while the player stands.
TEST(FeltTik, KunDeTreFoersteMonstreSlaar) {
  Terningmotor motor;
  Felt f("t", "b", false);
  for (const char* art : {"A", "B", "C", "D", "E"}) Kort::monster(motor, &f, art);
  test::Optager spiller(motor);
  test::FastTerning terning(motor);
  for (int i = 0; i < 3; ++i) fumlendeSlag(terning);

  test::FangUd ud;
  EXPECT_TRUE(f.tik(ud, &spiller));
  EXPECT_EQ(ud.tekst(), "A fumler\nB fumler\nC fumler\n");
  EXPECT_EQ(terning.tilbage(), 0u);
}

// tik returns false once the player falls, yet the other two of the first three monsters still
// take their turns.
TEST(FeltTik, AlleTreSlaarOgsaaNaarDenFoersteFaelder) {
  Terningmotor motor;
  Felt f("t", "b", false);
  for (const char* art : {"A", "B", "C", "D"}) Kort::monster(motor, &f, art);
  test::Optager spiller(motor, 1, false, 1);
  // A: a perfect blow for double damage fells the player; B and C still strike and fumble.
  test::FastTerning terning(motor, {1, 1, 1, 1, 1, 1, 1, 20});
  fumlendeSlag(terning);
  fumlendeSlag(terning);

  test::FangUd ud;
  EXPECT_FALSE(f.tik(ud, &spiller));
  EXPECT_EQ(ud.tekst(),
            "A rammer >> PERFEKT <<, og giver 2! i skade til optager\nB fumler\nC fumler\n");
  EXPECT_EQ(terning.tilbage(), 0u);
}

// With no monsters there is nothing to strike, and tik reports the player still standing.
TEST(FeltTik, RumUdenMonstreGiverSand) {
  Terningmotor motor;
  test::FangUd ud;
  Felt f("t", "b", false);
  test::Optager spiller(motor);
  test::FastTerning terning(motor);
  EXPECT_TRUE(f.tik(ud, &spiller));
}

// Inserting the person places a copy of the watched monster in the other room, not the given one.
// Once no Ork remains there, Bo gives his thank-you line and 25 experience. The experience stays
// 25 after a new Ork arrives, so the reward is not paid twice.
TEST(FeltPersoner, PersonenHolderOejeMedArtenIDetOvervaagedeRum) {
  Terningmotor motor;
  Felt hjem("hjem", "b", false);
  Felt hule("hule", "c", false);
  Npc bo("Bo", "find den", "tak", "farvel", "svar", 25);
  Vaesen ork = nytMonster(motor, "Ork");
  hjem.indsaetNpc(&bo, &hule, &ork);

  EXPECT_TRUE(hjem.findesNpc("Bo"));
  EXPECT_FALSE(hule.findesNpc("Bo"));
  ASSERT_TRUE(hule.findesVaesen("Ork"));
  EXPECT_NE(hule.findVaesen("Ork"), &ork);

  test::Optager spiller(motor);
  test::FangUd ud;
  hjem.tal(ud, "Bo", &spiller);
  EXPECT_EQ(ud.tag(), "\nBo: find den");

  hule.draebMon(ud, hule.findVaesen("Ork"));
  ud.tag();
  hjem.tal(ud, "Bo", &spiller);
  EXPECT_EQ(ud.tag(), "\nBo: tak");
  EXPECT_EQ(spiller.erfaring, 25);

  // A new monster of the watched kind in the watched room counts as the watched one.
  Kort::monster(motor, &hule, "Ork");
  hjem.tal(ud, "Bo", &spiller);
  EXPECT_EQ(ud.tag(), "\nBo: find den");
  EXPECT_EQ(spiller.erfaring, 25);
}

// The watched room may be the person's own room, and the monster is then placed there.
TEST(FeltPersoner, SammeRumForPersonOgMonster) {
  Terningmotor motor;
  Felt f("t", "b", false);
  Npc bo("Bo", "a", "b", "c", "d", 1);
  Vaesen ork = nytMonster(motor, "Ork");
  f.indsaetNpc(&bo, &f, &ork);
  EXPECT_TRUE(f.findesNpc("Bo"));
  EXPECT_TRUE(f.findesVaesen("Ork"));
}

// An empty room and an unmatched name give different messages. findNpc falls back to the first
// person, Bo, for an unknown name, just as findVaesen does, so only findesNpc tells a real match.
TEST(FeltPersoner, SamtaleMedUkendtNavnEllerTomtRum) {
  Terningmotor motor;
  Kort k;
  Felt* tomt = k.nyt();
  Felt* fuldt = k.nyt();
  for (const char* navn : {"Bo", "Al", "Ib"}) k.person(fuldt, navn);
  test::Optager spiller(motor);

  test::FangUd ud;
  tomt->tal(ud, "Bo", &spiller);
  EXPECT_EQ(ud.tag(), "\n?? Der er ingen her der vil tale med dig !\n");
  fuldt->tal(ud, "bo", &spiller);
  EXPECT_EQ(ud.tag(),
            "\n hvem er det pr\xe6"
            "cis du har t\xe6nkt dig at tale med ?? \n");
  // Of several persons, the first with the name answers.
  fuldt->tal(ud, "Al", &spiller);
  EXPECT_EQ(ud.tag(), "\nAl: hej");

  EXPECT_EQ(tomt->findNpc("Bo"), nullptr);
  EXPECT_FALSE(tomt->findesNpc("Bo"));
  EXPECT_EQ(fuldt->findNpc("Ukendt")->hentNavn(), "Bo");
  EXPECT_FALSE(fuldt->findesNpc("Ukendt"));
}

}  // namespace
