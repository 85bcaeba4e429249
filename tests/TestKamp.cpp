// Combat. One exchange is resolved by the defender's dice: to-hit, damage, five
// discarded rolls, then the deciding roll; fumble, perfect hit, hit and miss with their exact
// messages; the player's kill reward; the armour-class queries and a monster's last words.
#include <gtest/gtest.h>

#include <climits>
#include <deque>
#include <memory>
#include <string>

#include "Hjaelp.h"
#include "Rustning.h"
#include "Skjold.h"
#include "Spiller.h"
#include "Ting.h"
#include "Vaaben.h"
#include "Vaesen.h"

namespace {

// A creature with exactly `liv` hit points (no hit dice, so construction rolls nothing).
std::unique_ptr<Vaesen> vaesen(Terningmotor& motor, const std::string& art, int liv, int thaco,
                               int ac, int uVMax, int ep = 0) {
  // The fixed 1s and 0 are the same for every creature built here, so only kind, life, THAC0,
  // armour class, uVMax and EP vary between tests; the damage tests show uVMax is the number of
  // eyes on the unarmed damage die.
  return std::make_unique<Vaesen>(motor, art, 1, 0, liv, thaco, 1, ac, ep, 1, uVMax);
}

// A creature that shows how many turns it has taken.
class TaellendeVaesen : public Vaesen {
 public:
  using Vaesen::Vaesen;
  // tik_ is the counter that tik() raises; reading it through this subclass lets a test check that
  // each turn counts exactly once.
  int ture() const { return tik_; }
};

// The eyes rolled in one exchange: to-hit, the damage dice, five discarded, the deciding roll.
std::deque<int> udveksling(std::deque<int> skade) {
  // Lists die sizes, not results: the 20-eyed to-hit die, each damage die by its eyes, then six
  // 20-eyed dice for the five discarded rolls and the deciding one. It is compared with
  // rulledeOejne(), which records the eyes of every roll in order. For example, udveksling({4}) is
  // {20, 4, 20, 20, 20, 20, 20, 20}.
  std::deque<int> oejne{20};
  oejne.insert(oejne.end(), skade.begin(), skade.end());
  for (int i = 0; i < 6; ++i) oejne.push_back(20);
  return oejne;
}

// Scripts one exchange: the to-hit roll, the damage rolls, five discarded 10s, the deciding roll.
void manuskript(test::FastTerning& t, int ramme, std::initializer_list<int> skade, int slag,
                int kasseret = 10) {
  // Queues results in the order one exchange consumes them. A test that queues k exchanges and
  // ends with tilbage() == 0 therefore shows that each exchange used exactly its share.
  t.tilfoej(ramme);
  for (const int s : skade) t.tilfoej(s);
  t.tilfoej(kasseret, 5);
  t.tilfoej(slag);
}

// A level file whose thresholds are never reached in these tests, unless `xp1` says otherwise.
std::string levelFil(const test::TempMappe& mappe, int xp1 = 100000) {
  // Only the second row's experience threshold varies. The default 100000 keeps a 30 EP kill from
  // raising a level, while levelFil(mappe, 30) lets that kill reach level 2.
  return mappe.skriv(
      "level.csv", "0;0;0;0;\n" + std::to_string(xp1) + ";0;0;0;\n100000;1;2;6;\n200000;0;0;0;\n");
}

// ---- One exchange: the four branches ---------------------------------------------------------

TEST(Kamp, FumlenSkriverAngriberensNavnOgGoerIntet) {
  Terningmotor motor;
  auto ulv = vaesen(motor, "Ulv", 10, 20, 10, 4);
  auto orm = vaesen(motor, "Orm", 10, 20, 10, 4);
  test::FastTerning t(motor);
  manuskript(t, 20, {4}, 1);
  test::FangUd ud;
  EXPECT_TRUE(ulv->angrib(ud, orm.get()));
  EXPECT_EQ(ud.tekst(), "Ulv fumler\n");
  // A fumble hurts neither side.
  EXPECT_EQ(orm->hentLiv(), 10);
  EXPECT_EQ(ulv->hentLiv(), 10);
  // The damage die is rolled even on a fumble, so every branch uses the same dice.
  EXPECT_EQ(t.rulledeOejne(), udveksling({4}));
  EXPECT_EQ(t.tilbage(), 0u);
}

TEST(Kamp, FumlenGiverSandSelvOmForsvarerenAlleredeErDoed) {
  Terningmotor motor;
  auto ulv = vaesen(motor, "Ulv", 10, 20, 10, 4);
  auto doed = vaesen(motor, "Orm", 0, 20, 10, 4);
  auto meget = vaesen(motor, "Rotte", 5, 20, 10, 4);
  // Takes the 5 hit points to -7. The fumble below still returns true for both dead defenders, so
  // in this branch the result does not report whether the defender lives.
  meget->plusLiv(-12);
  test::FastTerning t(motor);
  manuskript(t, 10, {2}, 1);
  manuskript(t, 10, {2}, 1);
  test::FangUd ud;
  EXPECT_TRUE(ulv->angrib(ud, doed.get()));
  EXPECT_TRUE(ulv->angrib(ud, meget.get()));
  EXPECT_EQ(ud.tekst(), "Ulv fumler\nUlv fumler\n");
  EXPECT_EQ(doed->hentLiv(), 0);
  EXPECT_EQ(meget->hentLiv(), -7);
}

TEST(Kamp, PerfektSlagRammerAltidOgFordoblerSkaden) {
  Terningmotor motor;
  auto ulv = vaesen(motor, "Ulv", 10, 20, 10, 2);
  // THAC0 20 against armour class -10 would need a to-hit roll of 30; a 20 lands anyway.
  auto orm = vaesen(motor, "Orm", 10, 20, -10, 4);
  test::FastTerning t(motor);
  // A to-hit of 1 would miss by the armour-class rule, but the deciding 20 overrides it.
  manuskript(t, 1, {2}, 20);
  test::FangUd ud;
  EXPECT_TRUE(ulv->angrib(ud, orm.get()));
  EXPECT_EQ(ud.tekst(), "Ulv rammer >> PERFEKT <<, og giver 4! i skade til Orm\n");
  // uVMax 2 makes the unarmed die a d2; the rolled 2 is doubled to 4, leaving 10 - 4 = 6.
  EXPECT_EQ(orm->hentLiv(), 6);
  EXPECT_EQ(t.rulledeOejne(), udveksling({2}));
}

TEST(Kamp, PerfektSlagUbevaebnetMedToGiver2Eller4) {
  Terningmotor motor;
  for (const int skade : {1, 2}) {
    auto ulv = vaesen(motor, "Ulv", 10, 20, 10, 2);
    auto orm = vaesen(motor, "Orm", 10, 20, 10, 4);
    test::FastTerning t(motor);
    // Both faces of the d2: 1 doubles to 2 and 2 to 4.
    manuskript(t, 5, {skade}, 20);
    test::FangUd ud;
    ulv->angrib(ud, orm.get());
    EXPECT_EQ(ud.tekst(), "Ulv rammer >> PERFEKT <<, og giver " + std::to_string(2 * skade) +
                              "! i skade til Orm\n");
    EXPECT_EQ(orm->hentLiv(), 10 - 2 * skade);
  }
}

TEST(Kamp, PerfektSlagDerDraeberGiverFalsk) {
  Terningmotor motor;
  auto ulv = vaesen(motor, "Ulv", 10, 20, 10, 3);
  auto orm = vaesen(motor, "Orm", 6, 20, 10, 4);
  test::FastTerning t(motor);
  manuskript(t, 5, {3}, 20);
  test::FangUd ud;
  // Damage 3 doubled to 6 takes Orm from 6 to exactly 0, and zero already counts as dead, so the
  // result is false.
  EXPECT_FALSE(ulv->angrib(ud, orm.get()));
  EXPECT_EQ(orm->hentLiv(), 0);
}

TEST(Kamp, SlagRammerNaarForsvarerensThacoMinusSlagetErHoejstAc) {
  Terningmotor motor;
  auto ulv = vaesen(motor, "Ulv", 10, 20, 10, 4);
  auto orm = vaesen(motor, "Orm", 20, 20, 10, 4);
  test::FastTerning t(motor);
  manuskript(t, 10, {3}, 15);
  test::FangUd ud;
  // Orm's THAC0 20 minus the to-hit 10 is 10, not above its armour class 10, so the blow lands.
  // The 3 comes from Ulv's d4, leaving Orm at 17.
  EXPECT_TRUE(ulv->angrib(ud, orm.get()));
  EXPECT_EQ(ud.tekst(), "Ulv rammer, og giver 3 i skade til Orm\n");
  EXPECT_EQ(orm->hentLiv(), 17);
  EXPECT_EQ(t.rulledeOejne(), udveksling({4}));
}

TEST(Kamp, SlagMisserNaarForsvarerensThacoMinusSlagetErOverAc) {
  Terningmotor motor;
  auto ulv = vaesen(motor, "Ulv", 10, 20, 10, 4);
  auto orm = vaesen(motor, "Orm", 20, 20, 10, 4);
  test::FastTerning t(motor);
  manuskript(t, 9, {3}, 15);
  test::FangUd ud;
  // 20 - 9 = 11 is above armour class 10, so the blow misses and Orm keeps all 20.
  EXPECT_TRUE(ulv->angrib(ud, orm.get()));
  EXPECT_EQ(ud.tekst(), "Ulv misser Orm\n");
  EXPECT_EQ(orm->hentLiv(), 20);
  // The damage was rolled before it was known that the blow misses.
  EXPECT_EQ(t.rulledeOejne(), udveksling({4}));
  EXPECT_EQ(t.tilbage(), 0u);
}

TEST(Kamp, Thaco20ModAc10RammerVedSlag10EllerMere) {
  Terningmotor motor;
  for (int r = 1; r <= 20; ++r) {
    for (const int slag : {2, 11, 19}) {
      auto ulv = vaesen(motor, "Ulv", 10, 20, 10, 4);
      auto orm = vaesen(motor, "Orm", 50, 20, 10, 4);
      test::FastTerning t(motor);
      manuskript(t, r, {3}, slag);
      test::FangUd ud;
      ulv->angrib(ud, orm.get());
      // With defender THAC0 20 and AC 10, the test 20 - r <= 10 holds from r = 10 up. The deciding
      // rolls 2, 11 and 19 stand for the ordinary range, and none of them changes the outcome.
      if (r >= 10) {
        EXPECT_EQ(ud.tekst(), "Ulv rammer, og giver 3 i skade til Orm\n") << r << " " << slag;
        EXPECT_EQ(orm->hentLiv(), 47);
      } else {
        EXPECT_EQ(ud.tekst(), "Ulv misser Orm\n") << r << " " << slag;
        EXPECT_EQ(orm->hentLiv(), 50);
      }
    }
  }
}

TEST(Kamp, Thaco1ModAc10RammesAfAltUndtagenFumler) {
  Terningmotor motor;
  for (int r = 1; r <= 20; ++r) {
    for (int slag = 2; slag <= 19; ++slag) {
      auto ulv = vaesen(motor, "Ulv", 10, 20, 10, 4);
      auto orm = vaesen(motor, "Orm", 50, 1, 10, 4);
      test::FastTerning t(motor);
      manuskript(t, r, {2}, slag);
      test::FangUd ud;
      ulv->angrib(ud, orm.get());
      // Defender THAC0 1 gives 1 - r, at most 0 and never above AC 10, so every to-hit value
      // lands. ASSERT stops at the first failure instead of reporting all 360 cases.
      ASSERT_EQ(ud.tekst(), "Ulv rammer, og giver 2 i skade til Orm\n") << r << " " << slag;
    }
  }
}

TEST(Kamp, ForsvarerensThacoAfgoerIkkeAngriberens) {
  Terningmotor motor;
  // Attacker THAC0s of 1, 20 and 40 all give the same miss at 9 and hit at 10, because only the
  // defender's THAC0 enters the rule.
  for (const int angriberThaco : {1, 20, 40}) {
    auto ulv = vaesen(motor, "Ulv", 10, angriberThaco, 10, 4);
    auto orm = vaesen(motor, "Orm", 20, 20, 10, 4);
    test::FastTerning t(motor);
    manuskript(t, 9, {3}, 15);
    manuskript(t, 10, {3}, 15);
    test::FangUd ud;
    ulv->angrib(ud, orm.get());
    ulv->angrib(ud, orm.get());
    EXPECT_EQ(ud.tekst(), "Ulv misser Orm\nUlv rammer, og giver 3 i skade til Orm\n");
  }
}

TEST(Kamp, DeKasseredeSlagAfgoerIntet) {
  Terningmotor motor;
  auto ulv = vaesen(motor, "Ulv", 10, 20, 10, 4);
  auto orm = vaesen(motor, "Orm", 20, 20, 10, 4);
  test::FastTerning t(motor);
  // Discarded 1s are no fumble and discarded 20s no perfect hit; only the last roll decides.
  manuskript(t, 5, {3}, 15, 1);
  manuskript(t, 5, {3}, 15, 20);
  // The to-hit roll is not the deciding roll either: a 1 or a 20 there is just a to-hit value.
  manuskript(t, 1, {3}, 15);
  manuskript(t, 20, {3}, 15);
  test::FangUd ud;
  // In order: to-hit 5 gives 20 - 5 = 15 > 10 twice, to-hit 1 gives 19 > 10, and to-hit 20 gives 0
  // <= 10, so only the last exchange lands.
  for (int i = 0; i < 4; ++i) ulv->angrib(ud, orm.get());
  EXPECT_EQ(ud.tekst(),
            "Ulv misser Orm\nUlv misser Orm\nUlv misser Orm\n"
            "Ulv rammer, og giver 3 i skade til Orm\n");
  EXPECT_EQ(t.tilbage(), 0u);
}

TEST(Kamp, DraebendeSlagGiverFalskOgLivetKanGaaUnderNul) {
  Terningmotor motor;
  auto ulv = vaesen(motor, "Ulv", 10, 20, 10, 6);
  auto orm = vaesen(motor, "Orm", 3, 20, 10, 4);
  auto rotte = vaesen(motor, "Rotte", 3, 20, 10, 4);
  test::FastTerning t(motor);
  manuskript(t, 15, {3}, 12);
  manuskript(t, 15, {5}, 12);
  test::FangUd ud;
  // Orm's 3 - 3 = 0 and Rotte's 3 - 5 = -2 both count as kills; life is not clamped at zero.
  EXPECT_FALSE(ulv->angrib(ud, orm.get()));
  EXPECT_EQ(orm->hentLiv(), 0);
  EXPECT_FALSE(ulv->angrib(ud, rotte.get()));
  EXPECT_EQ(rotte->hentLiv(), -2);
  EXPECT_EQ(ud.tekst(),
            "Ulv rammer, og giver 3 i skade til Orm\nUlv rammer, og giver 5 i skade til Rotte\n");
}

TEST(Kamp, MissePaaEnAlleredeDoedForsvarerGiverFalsk) {
  Terningmotor motor;
  auto ulv = vaesen(motor, "Ulv", 10, 20, 10, 4);
  auto orm = vaesen(motor, "Orm", 0, 20, 10, 4);
  test::FastTerning t(motor);
  manuskript(t, 2, {3}, 15);
  test::FangUd ud;
  // On a miss the result still reports whether the defender lives, so a defender already at 0
  // yields false without taking any damage.
  EXPECT_FALSE(ulv->angrib(ud, orm.get()));
  EXPECT_EQ(ud.tekst(), "Ulv misser Orm\n");
  EXPECT_EQ(orm->hentLiv(), 0);
}

// ---- Damage ---------------------------------------------------------------------------------

TEST(Kamp, UbevaebnetSkadeSlaasMedAngriberensMaksimum) {
  Terningmotor motor;
  auto trold = vaesen(motor, "Trold", 10, 20, 10, 12);
  auto orm = vaesen(motor, "Orm", 50, 20, 10, 4);
  test::FastTerning t(motor);
  manuskript(t, 15, {11}, 12);
  test::FangUd ud;
  trold->angrib(ud, orm.get());
  EXPECT_EQ(ud.tekst(), "Trold rammer, og giver 11 i skade til Orm\n");
  // Trold's uVMax 12 makes the unarmed die a d12, recorded as 12 in the second slot.
  EXPECT_EQ(t.rulledeOejne(), udveksling({12}));
}

TEST(Kamp, BevaebnetSkadeSlaasMedVaabnetsFormel) {
  Terningmotor motor;
  test::FangUd foer;
  const int formel[4] = {2, 6, 1, 1};
  Vaaben sverd(motor, "Sverd", "et sverd", formel);
  auto ork = vaesen(motor, "Ork", 10, 20, 10, 3);
  // Equip messages go to a separate capture, so they stay out of the combat text checked below.
  ork->brugTing(foer, &sverd);
  auto orm = vaesen(motor, "Orm", 50, 20, 10, 4);
  test::FastTerning t(motor);
  manuskript(t, 15, {4, 5}, 12);
  manuskript(t, 15, {6, 6}, 20);
  test::FangUd ud;
  ork->angrib(ud, orm.get());
  ork->angrib(ud, orm.get());
  EXPECT_EQ(ud.tekst(),
            "Ork rammer, og giver 10 i skade til Orm\n"
            "Ork rammer >> PERFEKT <<, og giver 26! i skade til Orm\n");
  // The first blow is 4 + 5 + 1 = 10; the perfect second doubles 6 + 6 + 1 to 26, leaving 50 - 10
  // - 26 = 14. Ork's own d3 is never rolled.
  EXPECT_EQ(orm->hentLiv(), 14);
  std::deque<int> forventet = udveksling({6, 6});
  const auto anden = udveksling({6, 6});
  forventet.insert(forventet.end(), anden.begin(), anden.end());
  EXPECT_EQ(t.rulledeOejne(), forventet);
}

TEST(Kamp, VaabenMedNulTerningerRullerIngenSkade) {
  Terningmotor motor;
  test::FangUd foer;
  const int formel[4] = {0, 6, 1, 2};
  Vaaben kolle(motor, "Koelle", "en koelle", formel);
  auto ork = vaesen(motor, "Ork", 10, 20, 10, 3);
  ork->brugTing(foer, &kolle);
  auto orm = vaesen(motor, "Orm", 50, 20, 10, 4);
  test::FastTerning t(motor);
  manuskript(t, 15, {}, 12);
  test::FangUd ud;
  ork->angrib(ud, orm.get());
  EXPECT_EQ(ud.tekst(), "Ork rammer, og giver 3 i skade til Orm\n");
  // Only the to-hit, discarded and deciding dice are recorded; the 3 comes from the formula alone.
  EXPECT_EQ(t.rulledeOejne(), udveksling({}));
}

TEST(Kamp, StorSkadeMaettes) {
  Terningmotor motor;
  test::FangUd foer;
  const int formel[4] = {0, 6, 1, INT_MAX};
  Vaaben kaempe(motor, "Kaempe", "", formel);
  auto ork = vaesen(motor, "Ork", 10, 20, 10, 3);
  ork->brugTing(foer, &kaempe);
  auto orm = vaesen(motor, "Orm", 10, 20, 10, 4);
  // Orm starts this exchange at -10.
  orm->plusLiv(-20);
  test::FastTerning t(motor);
  manuskript(t, 15, {}, 20);
  test::FangUd ud;
  EXPECT_FALSE(ork->angrib(ud, orm.get()));
  EXPECT_EQ(ud.tekst(), "Ork rammer >> PERFEKT <<, og giver 2147483647! i skade til Orm\n");
  // Doubling INT_MAX is expected to stay at INT_MAX, and -10 minus it is expected to stop at
  // INT_MIN instead of wrapping.
  EXPECT_EQ(orm->hentLiv(), INT_MIN);
}

TEST(Kamp, ForsvarerensRustningOgSkjoldAendrerIntet) {
  Terningmotor motor;
  test::FangUd ud;
  Rustning brynje("Brynje", "", -8);
  Skjold skjold("Skjold", "", -6);
  // The lambda's inner ud shadows this one, which only catches the equip messages.
  auto kamp = [&](bool udstyret) {
    auto ulv = vaesen(motor, "Ulv", 10, 20, 10, 4);
    auto orm = vaesen(motor, "Orm", 30, 20, 10, 4);
    if (udstyret) {
      orm->brugTing(ud, &brynje);
      orm->brugTing(ud, &skjold);
    }
    test::FastTerning t(motor);
    manuskript(t, 10, {3}, 12);
    manuskript(t, 9, {3}, 12);
    manuskript(t, 4, {2}, 20);
    test::FangUd ud;
    for (int i = 0; i < 3; ++i) ulv->angrib(ud, orm.get());
    return ud.tekst() + "|" + std::to_string(orm->hentLiv());
  };
  // Identical text and life with armour -8 and shield -6 show that the defender's base AC alone
  // decides. Orm ends at 30 - 3 - 4 = 23, and the third blow lands only through its deciding 20,
  // since to-hit 4 gives 16 > 10.
  EXPECT_EQ(kamp(true), kamp(false));
  EXPECT_EQ(kamp(true),
            "Ulv rammer, og giver 3 i skade til Orm\nUlv misser Orm\n"
            "Ulv rammer >> PERFEKT <<, og giver 4! i skade til Orm\n|23");
}

TEST(Kamp, KopiSlaarMedOriginalensUbevaebnedeSkadeOgVaaben) {
  Terningmotor motor;
  test::FangUd foer;
  test::FastTerning t(motor);
  auto original = vaesen(motor, "Ulv", 10, 20, 10, 7);
  // Copied before the claw is equipped, this copy keeps the unarmed d7.
  Vaesen ubevaebnet(*original);
  const int formel[4] = {1, 10, 1, 0};
  Vaaben klo(motor, "Klo", "", formel);
  original->brugTing(foer, &klo);
  // Copied after, this one strikes with the claw's d10, as the recorded eyes 7 then 10 show.
  Vaesen bevaebnet(*original);
  auto orm = vaesen(motor, "Orm", 50, 20, 10, 4);
  manuskript(t, 15, {7}, 12);
  manuskript(t, 15, {9}, 12);
  test::FangUd ud;
  ubevaebnet.angrib(ud, orm.get());
  bevaebnet.angrib(ud, orm.get());
  EXPECT_EQ(ud.tekst(),
            "Ulv rammer, og giver 7 i skade til Orm\nUlv rammer, og giver 9 i skade til Orm\n");
  std::deque<int> forventet = udveksling({7});
  const auto anden = udveksling({10});
  forventet.insert(forventet.end(), anden.begin(), anden.end());
  EXPECT_EQ(t.rulledeOejne(), forventet);
}

// ---- A monster's turn ---------------------------------------------------------------------------

TEST(Kamp, EtMonstersTurErEtAngrebOgTaellesOp) {
  Terningmotor motor;
  // Built with the same arguments the vaesen helper passes, with 10 hit points and uVMax 4.
  TaellendeVaesen ulv(motor, "Ulv", 1, 0, 10, 20, 1, 10, 0, 1, 4);
  auto orm = vaesen(motor, "Orm", 5, 20, 10, 4);
  EXPECT_EQ(ulv.ture(), 0);
  test::FastTerning t(motor);
  manuskript(t, 15, {2}, 12);
  manuskript(t, 15, {4}, 12);
  test::FangUd ud;
  // Each tik() is one attack that returns the attack's result: Orm goes 5 - 2 = 3 (alive, true),
  // then 3 - 4 = -1 (false).
  EXPECT_TRUE(ulv.tik(ud, orm.get()));
  EXPECT_EQ(ulv.ture(), 1);
  EXPECT_FALSE(ulv.tik(ud, orm.get()));
  EXPECT_EQ(ulv.ture(), 2);
  EXPECT_EQ(ud.tekst(),
            "Ulv rammer, og giver 2 i skade til Orm\nUlv rammer, og giver 4 i skade til Orm\n");
}

// ---- The player in combat ----------------------------------------------------------------------

TEST(Kamp, SpillerenNaevnesVedSitNavnOgForsvarerSigMedSinThaco) {
  Terningmotor motor;
  test::TempMappe mappe;
  Spiller bo(motor, "Bo", 1, 20, 1, 10, levelFil(mappe));
  // Ulv's own THAC0 1 plays no part in defence; the miss at 9 shows the player's values are the
  // ones used.
  auto ulv = vaesen(motor, "Ulv", 10, 1, 10, 4);
  test::FastTerning t(motor);
  // The player defends with THAC0 20 and armour class 10: a to-hit roll of 10 lands, 9 misses.
  manuskript(t, 10, {3}, 12);
  manuskript(t, 9, {3}, 12);
  manuskript(t, 9, {3}, 1);
  test::FangUd ud;
  EXPECT_TRUE(ulv->angrib(ud, &bo));
  // A monster's turn attacks the player exactly as angrib does.
  EXPECT_TRUE(ulv->tik(ud, &bo));
  EXPECT_TRUE(ulv->angrib(ud, &bo));
  EXPECT_EQ(ud.tekst(), "Ulv rammer, og giver 3 i skade til Bo\nUlv misser Bo\nUlv fumler\n");
  // Only the first exchange lands, taking 3.
  EXPECT_EQ(bo.hentLiv(), 7);
}

TEST(Kamp, SpillerensUbevaebnedeSlagGoer1Til2) {
  Terningmotor motor;
  test::TempMappe mappe;
  Spiller bo(motor, "Bo", 1, 20, 1, 10, levelFil(mappe));
  auto orm = vaesen(motor, "Orm", 50, 20, 10, 4);
  test::FastTerning t(motor);
  // The player's unarmed die is a d2, so the recorded eyes show 2 in every exchange.
  manuskript(t, 15, {2}, 12);
  // A to-hit of 2 against Orm gives 20 - 2 = 18 > 10, a miss.
  manuskript(t, 2, {1}, 12);
  manuskript(t, 2, {2}, 1);
  test::FangUd ud;
  EXPECT_TRUE(bo.angrib(ud, orm.get()));
  EXPECT_TRUE(bo.angrib(ud, orm.get()));
  EXPECT_TRUE(bo.angrib(ud, orm.get()));
  EXPECT_EQ(ud.tekst(), "Bo rammer, og giver 2 i skade til Orm\nBo misser Orm\nBo fumler\n");
  std::deque<int> forventet;
  for (int i = 0; i < 3; ++i) {
    const auto en = udveksling({2});
    forventet.insert(forventet.end(), en.begin(), en.end());
  }
  EXPECT_EQ(t.rulledeOejne(), forventet);
  EXPECT_EQ(bo.hentErfaring(), 0);
  // Without a kill, experience stays 0 and courage stays at its starting 75.
  EXPECT_EQ(bo.hentMod(), 75);
}

TEST(Kamp, SpillerensDrabGiverErfaringOgMod) {
  Terningmotor motor;
  test::TempMappe mappe;
  Spiller bo(motor, "Bo", 1, 20, 1, 10, levelFil(mappe));
  bo.setMod(50);
  auto ulv = vaesen(motor, "Ulv", 2, 20, 10, 4, 30);
  test::FastTerning t(motor);
  manuskript(t, 15, {2}, 12);
  test::FangUd ud;
  EXPECT_FALSE(bo.angrib(ud, ulv.get()));
  // A kill adds the defender's 30 EP and prints it on its own line.
  EXPECT_EQ(ud.tekst(), "Bo rammer, og giver 2 i skade til Ulv\ndu faar : 30 EP\n");
  EXPECT_EQ(bo.hentErfaring(), 30);
  // Courage rises by 15, from 50 to 65.
  EXPECT_EQ(bo.hentMod(), 65);
  // The level stays 1 because the second row needs 100000.
  EXPECT_EQ(bo.hentNiveau(), 1);
}

TEST(Kamp, ModetVedEtDrabStigerHoejstTilMaksimum) {
  Terningmotor motor;
  test::TempMappe mappe;
  Spiller bo(motor, "Bo", 1, 20, 1, 10, levelFil(mappe));
  bo.setMod(90);
  auto ulv = vaesen(motor, "Ulv", 1, 20, 10, 4, 30);
  auto orm = vaesen(motor, "Orm", 1, 20, 10, 4, 0);
  test::FastTerning t(motor);
  manuskript(t, 15, {2}, 20);
  test::FangUd ud;
  EXPECT_FALSE(bo.angrib(ud, ulv.get()));
  EXPECT_EQ(bo.hentErfaring(), 30);
  // 90 + 15 is capped at 100.
  EXPECT_EQ(bo.hentMod(), 100);
  // The second expectation below holds only the second kill's lines, so each tag() is expected to
  // take just the text written since the previous one.
  EXPECT_EQ(ud.tag(), "Bo rammer >> PERFEKT <<, og giver 4! i skade til Ulv\ndu faar : 30 EP\n");

  // Courage set above the maximum falls back to it on a kill.
  bo.setMod(120);
  manuskript(t, 15, {1}, 12);
  EXPECT_FALSE(bo.angrib(ud, orm.get()));
  // 120 + 15 is also capped, so courage drops to 100.
  EXPECT_EQ(bo.hentMod(), 100);
  // A kill worth 0 EP still prints its reward line.
  EXPECT_EQ(ud.tag(), "Bo rammer, og giver 1 i skade til Orm\ndu faar : 0 EP\n");
}

TEST(Kamp, SpillerensDrabKanGiveEtNiveau) {
  Terningmotor motor;
  test::TempMappe mappe;
  Spiller bo(motor, "Bo", 1, 20, 1, 10, levelFil(mappe, 30));
  auto ulv = vaesen(motor, "Ulv", 2, 20, 10, 4, 30);
  test::FastTerning t(motor);
  manuskript(t, 15, {2}, 12);
  // Row 2: one die of 6 eyes (three discarded, one counted) and 2 more hit points.
  t.tilfoej(1, 3);
  t.tilfoej(5);
  test::FangUd ud;
  EXPECT_FALSE(bo.angrib(ud, ulv.get()));
  EXPECT_EQ(ud.tekst(),
            "Bo rammer, og giver 2 i skade til Ulv\ndu faar : 30 EP\n"
            "Tillykke du er steget du er nu niveau 2\n");
  EXPECT_EQ(bo.hentNiveau(), 2);
  // 17 is the counted 5 and the 2 extra on top of the maximum Bo started with.
  EXPECT_EQ(bo.hentMaxLiv(), 17);
  EXPECT_EQ(bo.hentThaco(), 19);
  // Courage still gains its 15 on a levelling kill, from 75 to 90.
  EXPECT_EQ(bo.hentMod(), 90);
  // The level-up consumed exactly the four rolls queued for it.
  EXPECT_EQ(t.tilbage(), 0u);
}

TEST(Kamp, SpillerensSlagUdenDrabGiverIntet) {
  Terningmotor motor;
  test::TempMappe mappe;
  Spiller bo(motor, "Bo", 1, 20, 1, 10, levelFil(mappe));
  auto ulv = vaesen(motor, "Ulv", 20, 20, 10, 4, 30);
  test::FastTerning t(motor);
  manuskript(t, 15, {2}, 20);
  test::FangUd ud;
  EXPECT_TRUE(bo.angrib(ud, ulv.get()));
  // The perfect blow doubles 2 to 4 but leaves Ulv alive at 16, so neither EP nor courage is
  // awarded.
  EXPECT_EQ(ud.tekst(), "Bo rammer >> PERFEKT <<, og giver 4! i skade til Ulv\n");
  EXPECT_EQ(bo.hentErfaring(), 0);
  EXPECT_EQ(bo.hentMod(), 75);
}

TEST(Kamp, SpillerenMedVaabenSlaarMedVaabnet) {
  Terningmotor motor;
  test::FangUd foer;
  test::TempMappe mappe;
  Spiller bo(motor, "Bo", 1, 20, 1, 10, levelFil(mappe));
  const int formel[4] = {1, 8, 2, 1};
  Vaaben oekse(motor, "Oekse", "", formel);
  bo.brugTing(foer, &oekse);
  auto orm = vaesen(motor, "Orm", 50, 20, 10, 4);
  test::FastTerning t(motor);
  manuskript(t, 15, {1}, 12);
  test::FangUd ud;
  bo.angrib(ud, orm.get());
  EXPECT_EQ(ud.tekst(), "Bo rammer, og giver 2 i skade til Orm\n");
  // The axe's d8 replaces the player's unarmed d2 in the recorded eyes.
  EXPECT_EQ(t.rulledeOejne(), udveksling({8}));
}

// ---- Armour class -------------------------------------------------------------------------------

TEST(Kamp, HentAcErGrundvaerdienUansetUdstyr) {
  Terningmotor motor;
  test::FangUd ud;
  auto orm = vaesen(motor, "Orm", 10, 20, 7, 4);
  Rustning brynje("Brynje", "", 3);
  Skjold skjold("Skjold", "", 2);
  EXPECT_EQ(orm->hentAc(), 7);
  orm->brugTing(ud, &brynje);
  orm->brugTing(ud, &skjold);
  // Equipment leaves the base value untouched; armour and shield show only through hentAcMod.
  EXPECT_EQ(orm->hentAc(), 7);
}

TEST(Kamp, HentAcModSummererRustningOgSkjold) {
  Terningmotor motor;
  test::FangUd ud;
  Rustning brynje("Brynje", "", 3);
  Skjold skjold("Skjold", "", 2);
  Rustning daarlig("Klude", "", -4);
  const int formel[4] = {1, 6, 1, 0};
  Vaaben sverd(motor, "Sverd", "", formel);

  auto ingen = vaesen(motor, "A", 10, 20, 10, 4);
  EXPECT_EQ(ingen->hentAcMod(), 0);
  ingen->brugTing(ud, &sverd);
  // A weapon adds nothing to the modifier.
  EXPECT_EQ(ingen->hentAcMod(), 0);

  auto kunRustning = vaesen(motor, "B", 10, 20, 10, 4);
  kunRustning->brugTing(ud, &brynje);
  EXPECT_EQ(kunRustning->hentAcMod(), 3);

  auto kunSkjold = vaesen(motor, "C", 10, 20, 10, 4);
  kunSkjold->brugTing(ud, &skjold);
  EXPECT_EQ(kunSkjold->hentAcMod(), 2);

  auto begge = vaesen(motor, "D", 10, 20, 10, 4);
  begge->brugTing(ud, &brynje);
  begge->brugTing(ud, &skjold);
  EXPECT_EQ(begge->hentAcMod(), 5);
  begge->brugTing(ud, &daarlig);
  // The second armour replaces the first: -4 + 2 = -2, not 3 + 2 - 4 = 1.
  EXPECT_EQ(begge->hentAcMod(), -2);
}

TEST(Kamp, HentAcModMedTingUdenAcOgStoreVaerdier) {
  Terningmotor motor;
  test::FangUd ud;
  Ting kappe("Kappe", "", 2);
  Ting laag("Laag", "", 3);
  auto v = vaesen(motor, "A", 10, 20, 10, 4);
  v->brugTing(ud, &kappe);
  v->brugTing(ud, &laag);
  // Plain Ting contribute nothing, even with a nonzero third argument.
  EXPECT_EQ(v->hentAcMod(), 0);

  Rustning stor("Stor", "", INT_MAX);
  Skjold ogsaa("Ogsaa", "", INT_MAX);
  auto w = vaesen(motor, "B", 10, 20, 10, 4);
  w->brugTing(ud, &stor);
  w->brugTing(ud, &ogsaa);
  // INT_MAX + INT_MAX is expected to saturate at INT_MAX.
  EXPECT_EQ(w->hentAcMod(), INT_MAX);
}

TEST(Kamp, HentEPGiverErfaringsvaerdien) {
  Terningmotor motor;
  EXPECT_EQ(vaesen(motor, "Ulv", 10, 20, 10, 4, 35)->hentEP(), 35);
  EXPECT_EQ(vaesen(motor, "Ulv", 10, 20, 10, 4, 0)->hentEP(), 0);
}

// ---- Last words ---------------------------------------------------------------------------------

TEST(Kamp, SidsteOrdHarLinjeskiftFoerOgEfter) {
  Terningmotor motor;
  EXPECT_EQ(vaesen(motor, "Ulv", 10, 20, 10, 4)->sidsteOrd(), "\nUlv er doed\n");
  // The kind name is used as it stands, spaces and escaped byte included.
  EXPECT_EQ(vaesen(motor, "Stor R\370d Drage", 10, 20, 10, 4)->sidsteOrd(),
            "\nStor R\370d Drage er doed\n");
  // The kind name, not the player's own name.
  test::TempMappe mappe;
  const Spiller bo(motor, "Bo", 1, 20, 1, 10, levelFil(mappe));
  EXPECT_EQ(bo.sidsteOrd(), "\nMenneske er doed\n");
}

TEST(Kamp, SidsteOrdSkriverIntetSelv) {
  Terningmotor motor;
  auto ulv = vaesen(motor, "Ulv", 10, 20, 10, 4);
  test::FangUd ud;
  const std::string ord = ulv->sidsteOrd();
  // sidsteOrd only returns its text; nothing reaches the capture.
  EXPECT_EQ(ud.tekst(), "");
  EXPECT_EQ(ord, "\nUlv er doed\n");
}

}  // namespace
