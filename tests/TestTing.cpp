// The item model. Plain items, weapons with their damage formula, armour and shields.
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <memory>
#include <set>
#include <string>

#include "Hjaelp.h"
#include "Rustning.h"
#include "Skjold.h"
#include "Terning.h"
#include "Ting.h"
#include "Vaaben.h"

namespace {

// The four numbers fill the damage array in the order given; the tests below show that the first
// is the count of dice, the second their eyes, the third a divisor and the fourth a bonus.
Vaaben vaaben(Terningmotor& motor, int n, int s, int d, int b) {
  const int skade[4] = {n, s, d, b};
  return Vaaben(motor, "Vaaben", "et vaaben", skade);
}

// ---- Plain items ------------------------------------------------------------------------------

TEST(Ting, HolderNavnBeskrivelseOgTypekode) {
  // The name and description come back as given, double space and newline included, and any int is
  // kept as the type code, negative ones too.
  const Ting t("Bog", "En gammel bog om  drager.\n", 0);
  EXPECT_EQ(t.hentNavn(), "Bog");
  EXPECT_EQ(t.hentBeskrivelse(), "En gammel bog om  drager.\n");
  EXPECT_EQ(t.hentType(), 0);
  EXPECT_EQ(Ting("x", "y", 7).hentType(), 7);
  EXPECT_EQ(Ting("x", "y", -1).hentType(), -1);
}

TEST(Ting, AlmindeligTingHarIngenSpilvaerdier) {
  Ting t("Sten", "en sten", 0);
  EXPECT_EQ(t.hentSkade(), 0);
  EXPECT_EQ(t.hentMinSkade(), 0);
  EXPECT_EQ(t.hentMaxSkade(), 0);
  EXPECT_EQ(t.hentAc(), 0);
  EXPECT_EQ(t.hentSkjoldAc(), 0);
}

// Non-ASCII bytes and the blanks at either end come back unchanged: the text is neither trimmed
// nor re-encoded.
TEST(Ting, TekstenGemmesByteForByte) {
  const std::string navn = "N\xf8gle";
  const std::string beskrivelse = "  En r\370d n\xf8gle \346ldre end  ";
  const Ting t(navn, beskrivelse, 0);
  EXPECT_EQ(t.hentNavn(), navn);
  EXPECT_EQ(t.hentBeskrivelse(), beskrivelse);
}

TEST(Ting, KopiHarSammeNavnBeskrivelseOgType) {
  const Ting t("Bog", "en bog", 4);
  const Ting kopi(t);
  EXPECT_EQ(kopi.hentNavn(), "Bog");
  EXPECT_EQ(kopi.hentBeskrivelse(), "en bog");
  EXPECT_EQ(kopi.hentType(), 4);
}

// ---- Weapons ----------------------------------------------------------------------------------

TEST(Vaaben, ErType1MedNavnOgBeskrivelse) {
  Terningmotor motor;
  const int skade[4] = {1, 6, 1, 0};
  const Vaaben v(motor, "Sverd", "et langt sverd", skade);
  EXPECT_EQ(v.hentType(), 1);
  EXPECT_EQ(v.hentNavn(), "Sverd");
  EXPECT_EQ(v.hentBeskrivelse(), "et langt sverd");
  EXPECT_EQ(v.hentAc(), 0);
  EXPECT_EQ(v.hentSkjoldAc(), 0);
}

// The array is copied when the weapon is built, so writes to the caller's array afterwards leave
// min 2 and max 12.
TEST(Vaaben, KopiererDeFireTalVedKonstruktion) {
  Terningmotor motor;
  int skade[4] = {2, 6, 1, 0};
  const Vaaben v(motor, "Sverd", "sverd", skade);
  skade[0] = 9;
  skade[1] = 9;
  skade[3] = 9;
  EXPECT_EQ(v.hentMinSkade(), 2);
  EXPECT_EQ(v.hentMaxSkade(), 12);
}

// The rolls 3+5, 1+1 and 6+6 give 8, 2 and 12, and each of the six rolls asks for six eyes.
TEST(Vaaben, ToTerningerMedSeksOejneSlaarSummen) {
  Terningmotor motor;
  auto v = vaaben(motor, 2, 6, 1, 0);
  test::FastTerning fast(motor, {3, 5, 1, 1, 6, 6});
  EXPECT_EQ(v.hentSkade(), 8);
  EXPECT_EQ(v.hentSkade(), 2);
  EXPECT_EQ(v.hentSkade(), 12);
  EXPECT_EQ(fast.rulledeOejne(), (std::deque<int>(6, 6)));
  EXPECT_EQ(v.hentMinSkade(), 2);
  EXPECT_EQ(v.hentMaxSkade(), 12);
}

// With a seeded engine, 5000 damages cover exactly the eleven values from 2 to 12.
TEST(Vaaben, ToTerningerMedSeksOejneHoldesIndenFor2Til12) {
  Terningmotor motor;
  motor.saa(3);
  auto v = vaaben(motor, 2, 6, 1, 0);
  std::set<int> set;
  for (int i = 0; i < 5000; ++i) set.insert(v.hentSkade());
  EXPECT_EQ(*set.begin(), 2);
  EXPECT_EQ(*set.rbegin(), 12);
  EXPECT_EQ(set.size(), 11u);
}

TEST(Vaaben, UtalligeTerningerRullesIkkeEnForEn) {
  Terningmotor motor;
  // The first 10000 dice are rolled, the four more count 3.5 each.
  test::FastTerning fast(motor);
  fast.tilfoej(6, 10000);
  auto v = vaaben(motor, 10004, 6, 1, 0);
  EXPECT_EQ(v.hentSkade(), 60000 + 14);
  // Only 10000 rolls are scripted and none are left over, so the last four dice draw nothing.
  EXPECT_EQ(fast.tilbage(), 0u);
}

// With no dice the sum is 0, which is raised to 1 before the bonus: 1 + 3 = 4. The range is 0/1 +
// 3 = 3 at both ends.
TEST(Vaaben, NulTerningerSlaarEtPlusBonusUdenAtRulle) {
  Terningmotor motor;
  test::FastTerning fast(motor);
  auto v = vaaben(motor, 0, 6, 1, 3);
  EXPECT_EQ(v.hentSkade(), 4);
  EXPECT_EQ(v.hentSkade(), 4);
  EXPECT_EQ(v.hentMinSkade(), 3);
  EXPECT_EQ(v.hentMaxSkade(), 3);

  // Without a bonus the damage and the minimum are both lifted to 1, but the maximum, 0 * 6 / 1 +
  // 0, has no such floor and stays 0.
  auto udenBonus = vaaben(motor, 0, 6, 1, 0);
  EXPECT_EQ(udenBonus.hentSkade(), 1);
  EXPECT_EQ(udenBonus.hentMinSkade(), 1);
  EXPECT_EQ(udenBonus.hentMaxSkade(), 0);
  EXPECT_TRUE(fast.rulledeOejne().empty());
}

// The damage is 1 + 5 = 6 and the maximum 0 + 5 = 5, where -12 + 5 would have given -7.
TEST(Vaaben, NegativtAntalTerningerTaellerSomNulTerninger) {
  Terningmotor motor;
  test::FastTerning fast(motor);
  auto v = vaaben(motor, -2, 6, 1, 5);
  EXPECT_EQ(v.hentSkade(), 6);
  EXPECT_EQ(v.hentMaxSkade(), 5);
  // The minimum takes the formula as it stands: -2 / 1 + 5.
  EXPECT_EQ(v.hentMinSkade(), 3);
  EXPECT_TRUE(fast.rulledeOejne().empty());
}

TEST(Vaaben, EnOtteOejetTerningDeltMedToPlusEt) {
  Terningmotor motor;
  auto v = vaaben(motor, 1, 8, 2, 1);
  test::FastTerning fast(motor, {1, 2, 3, 4, 5, 6, 7, 8});
  std::vector<int> skader;
  for (int i = 0; i < 8; ++i) skader.push_back(v.hentSkade());
  // A roll of 1 gives 0 after the division, is raised to 1 and gets the bonus.
  EXPECT_EQ(skader, (std::vector<int>{2, 2, 2, 3, 3, 4, 4, 5}));
  EXPECT_EQ(fast.rulledeOejne(), (std::deque<int>(8, 8)));
  // The reported range is computed on its own and need not match the rolls.
  EXPECT_EQ(v.hentMinSkade(), 1);
  // The maximum is 8 / 2 + 1 = 5. The minimum is 1 / 2 + 1 = 1 while the lowest roll deals 2,
  // because a roll is raised to 1 before the bonus but the minimum only after it.
  EXPECT_EQ(v.hentMaxSkade(), 5);
}

TEST(Vaaben, EnOtteOejetTerningDeltMedToPlusEtHoldesIndenFor2Til5) {
  Terningmotor motor;
  motor.saa(4);
  auto v = vaaben(motor, 1, 8, 2, 1);
  std::set<int> set;
  for (int i = 0; i < 2000; ++i) set.insert(v.hentSkade());
  EXPECT_EQ(set, (std::set<int>{2, 3, 4, 5}));
}

// The bonus can take damage below 1: a roll of 1 gives 1 - 3 = -2, and a roll of 4 gives 4 - 3 =
// 1. The minimum, 1 - 3 = -2, is lifted to 1.
TEST(Vaaben, GulvetPaaEtKommerFoerBonussen) {
  Terningmotor motor;
  auto v = vaaben(motor, 1, 4, 1, -3);
  test::FastTerning fast(motor, {1, 4});
  EXPECT_EQ(v.hentSkade(), -2);
  EXPECT_EQ(v.hentSkade(), 1);
  EXPECT_EQ(v.hentMinSkade(), 1);
  EXPECT_EQ(v.hentMaxSkade(), 1);

  // A roll of 4 divided by 5 is 0, raised to 1, and then 1 - 2 = -1. The maximum, 0 - 2 = -2, is
  // not lifted while the minimum is, so here the minimum exceeds the maximum.
  auto stor = vaaben(motor, 1, 4, 5, -2);
  fast.tilfoej(4);
  EXPECT_EQ(stor.hentSkade(), -1);
  EXPECT_EQ(stor.hentMaxSkade(), -2);
  EXPECT_EQ(stor.hentMinSkade(), 1);
}

// 1+1+1 = 3 and 3 / 4 = 0, raised to 1; 18 / 4 = 4; 7 / 4 = 1. The range is 3 / 4 lifted to 1, and
// 18 / 4 = 4.
TEST(Vaaben, DivisionenAfkorterModNul) {
  Terningmotor motor;
  auto v = vaaben(motor, 3, 6, 4, 0);
  test::FastTerning fast(motor, {1, 1, 1, 6, 6, 6, 2, 3, 2});
  EXPECT_EQ(v.hentSkade(), 1);
  EXPECT_EQ(v.hentSkade(), 4);
  EXPECT_EQ(v.hentSkade(), 1);
  EXPECT_EQ(v.hentMinSkade(), 1);
  EXPECT_EQ(v.hentMaxSkade(), 4);

  // The minimum is 7 / 2 + 2 = 5 and the maximum 42 / 2 + 2 = 23.
  auto minimum = vaaben(motor, 7, 6, 2, 2);
  EXPECT_EQ(minimum.hentMinSkade(), 5);
  EXPECT_EQ(minimum.hentMaxSkade(), 23);
}

// Each divisor gives what divisor 1 gives: 3 + 4 + 1 = 8, a minimum of 2 + 1 = 3 and a maximum of
// 12 + 1 = 13. The scripted source is made inside the loop so each divisor starts with a fresh
// script.
TEST(Vaaben, DivisorPaaNulEllerMindreRegnesSomEt) {
  Terningmotor motor;
  for (const int d : {0, -1, -3, INT_MIN}) {
    auto v = vaaben(motor, 2, 6, d, 1);
    test::FastTerning fast(motor, {3, 4});
    EXPECT_EQ(v.hentSkade(), 8) << "divisor " << d;
    EXPECT_EQ(v.hentMinSkade(), 3) << "divisor " << d;
    EXPECT_EQ(v.hentMaxSkade(), 13) << "divisor " << d;
    EXPECT_EQ(fast.tilbage(), 0u);
  }
}

// Dice with zero or negative eyes draw nothing and add 0, which is raised to 1: 1 + 3 = 4 and 1 +
// 2 = 3.
TEST(Vaaben, TerningUdenOejneRullerIkke) {
  Terningmotor motor;
  test::FastTerning fast(motor);
  auto v = vaaben(motor, 2, 0, 1, 3);
  EXPECT_EQ(v.hentSkade(), 4);
  auto negativ = vaaben(motor, 1, -5, 1, 2);
  EXPECT_EQ(negativ.hentSkade(), 3);
  EXPECT_TRUE(fast.rulledeOejne().empty());
}

// A roll of INT_MAX plus a bonus of INT_MAX is held at INT_MAX, and so is the minimum 1 + INT_MAX.
TEST(Vaaben, StoreTalMaettes) {
  Terningmotor motor;
  auto v = vaaben(motor, 1, INT_MAX, 1, INT_MAX);
  test::FastTerning fast(motor, {INT_MAX});
  EXPECT_EQ(v.hentSkade(), INT_MAX);
  EXPECT_EQ(v.hentMaxSkade(), INT_MAX);
  EXPECT_EQ(v.hentMinSkade(), INT_MAX);

  auto mange = vaaben(motor, INT_MAX, INT_MAX, 1, 0);
  EXPECT_EQ(mange.hentMaxSkade(), INT_MAX);

  // The minimum 1 + INT_MIN is lifted to 1, while the damage and the maximum keep 6 + INT_MIN.
  auto lav = vaaben(motor, 1, 6, 1, INT_MIN);
  fast.tilfoej(6);
  EXPECT_EQ(lav.hentSkade(), INT_MIN + 6);
  EXPECT_EQ(lav.hentMinSkade(), 1);
  EXPECT_EQ(lav.hentMaxSkade(), INT_MIN + 6);

  // Three rolls of INT_MAX add up past int, and the sum is held at INT_MAX.
  auto summe = vaaben(motor, 3, INT_MAX, 1, 0);
  fast.tilfoej(INT_MAX, 3);
  EXPECT_EQ(summe.hentSkade(), INT_MAX);
}

// The copy keeps the formula and draws six-eyed dice from the same engine: 2 + 5 + 1 = 8.
TEST(Vaaben, KopiRullerSammeFormelMedEgenTerning) {
  Terningmotor motor;
  const auto v = vaaben(motor, 2, 6, 1, 1);
  Vaaben kopi(v);
  EXPECT_EQ(kopi.hentType(), 1);
  EXPECT_EQ(kopi.hentNavn(), "Vaaben");
  EXPECT_EQ(kopi.hentBeskrivelse(), "et vaaben");
  EXPECT_EQ(kopi.hentMinSkade(), 3);
  EXPECT_EQ(kopi.hentMaxSkade(), 13);
  test::FastTerning fast(motor, {2, 5});
  EXPECT_EQ(kopi.hentSkade(), 8);
  EXPECT_EQ(fast.rulledeOejne(), (std::deque<int>{6, 6}));
}

// Through a base pointer the weapon's own answers are used: a range of 1 to 5, and a roll of 8
// gives 8 / 2 + 1 = 5.
TEST(Vaaben, SvarerGennemTingsVirtuelleOperationer) {
  Terningmotor motor;
  const int skade[4] = {1, 8, 2, 1};
  const std::unique_ptr<Ting> t = std::make_unique<Vaaben>(motor, "Oekse", "en oekse", skade);
  EXPECT_EQ(t->hentType(), 1);
  EXPECT_EQ(t->hentMinSkade(), 1);
  EXPECT_EQ(t->hentMaxSkade(), 5);
  EXPECT_EQ(t->hentAc(), 0);
  EXPECT_EQ(t->hentSkjoldAc(), 0);
  test::FastTerning fast(motor, {8});
  EXPECT_EQ(t->hentSkade(), 5);
}

// ---- Armour and shields --------------------------------------------------------------------

TEST(Rustning, ErType2OgGiverSinAc) {
  Rustning r("Brynje", "en ringbrynje", 4);
  EXPECT_EQ(r.hentType(), 2);
  EXPECT_EQ(r.hentNavn(), "Brynje");
  EXPECT_EQ(r.hentBeskrivelse(), "en ringbrynje");
  EXPECT_EQ(r.hentAc(), 4);
  EXPECT_EQ(r.hentSkjoldAc(), 0);
  EXPECT_EQ(r.hentSkade(), 0);
  EXPECT_EQ(r.hentMinSkade(), 0);
  EXPECT_EQ(r.hentMaxSkade(), 0);
  // A negative armour class is kept as it is.
  EXPECT_EQ(Rustning("Klude", "", -3).hentAc(), -3);
}

TEST(Rustning, KopiHarSammeVaerdier) {
  const Rustning r("Brynje", "en ringbrynje", 4);
  const Rustning kopi(r);
  EXPECT_EQ(kopi.hentType(), 2);
  EXPECT_EQ(kopi.hentNavn(), "Brynje");
  EXPECT_EQ(kopi.hentBeskrivelse(), "en ringbrynje");
  EXPECT_EQ(kopi.hentAc(), 4);
}

// A shield reports its value through hentAc, and hentSkjoldAc is 0.
TEST(Skjold, ErType3OgGiverSinAcMenIkkeSkjoldAc) {
  Skjold s("Rundskjold", "et skjold af eg", 2);
  EXPECT_EQ(s.hentType(), 3);
  EXPECT_EQ(s.hentNavn(), "Rundskjold");
  EXPECT_EQ(s.hentBeskrivelse(), "et skjold af eg");
  EXPECT_EQ(s.hentAc(), 2);
  EXPECT_EQ(s.hentSkjoldAc(), 0);
  EXPECT_EQ(s.hentSkade(), 0);
  EXPECT_EQ(s.hentMinSkade(), 0);
  EXPECT_EQ(s.hentMaxSkade(), 0);
}

TEST(Skjold, KopiHarSammeVaerdier) {
  const Skjold s("Rundskjold", "et skjold", -1);
  const Skjold kopi(s);
  EXPECT_EQ(kopi.hentType(), 3);
  EXPECT_EQ(kopi.hentNavn(), "Rundskjold");
  EXPECT_EQ(kopi.hentAc(), -1);
}

// Asking armour and a shield for damage again and again returns 0 each time and changes neither
// their class nor their text.
TEST(Ting, SlagEndrerIntetVedTingen) {
  const std::unique_ptr<Ting> r = std::make_unique<Rustning>("Brynje", "b", 5);
  const std::unique_ptr<Ting> s = std::make_unique<Skjold>("Skjold", "s", 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(r->hentSkade(), 0);
    EXPECT_EQ(s->hentSkade(), 0);
  }
  EXPECT_EQ(r->hentAc(), 5);
  EXPECT_EQ(s->hentAc(), 3);
  EXPECT_EQ(s->hentSkjoldAc(), 0);
  EXPECT_EQ(r->hentBeskrivelse(), "b");
}

}  // namespace
