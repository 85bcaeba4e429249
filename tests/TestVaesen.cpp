// The creature model. Hit points from hit dice, copies with fresh hit points, health
// words, equipment slots and the use of an item by its type code.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <set>
#include <string>

#include "Besked.h"
#include "Hjaelp.h"
#include "Rustning.h"
#include "Skjold.h"
#include "Terning.h"
#include "Ting.h"
#include "Vaaben.h"
#include "Vaesen.h"

namespace {

// A creature with exactly `liv` hit points (no hit dice, so nothing is rolled).
std::unique_ptr<Vaesen> fast(Terningmotor& motor, int liv, const std::string& art = "Orm") {
  // With no hit dice nothing is rolled, so max life and life both equal `liv`; the other arguments
  // give level 1, THAC0 20, AC 10 and 0 EP, the values the tests below read back.
  return std::make_unique<Vaesen>(motor, art, 1, 0, liv, 20, 1, 10, 0, 1, 4);
}

// Calls the chosen slot getter through a member pointer and returns what test::beskedFra reports
// for that call; for an empty slot that is the text of the thrown Besked, "Ingen ting".
std::string slotFejl(const Vaesen& v, Ting* (Vaesen::*slot)() const) {
  return test::beskedFra([&] { (v.*slot)(); });
}

// One set of weapon values serves every Vaaben here; the tests look only at which slot a weapon
// lands in.
const int kDolk[4] = {1, 4, 1, 0};

// ---- Construction -------------------------------------------------------------------------------

TEST(Vaesen, KonstruktionGemmerVaerdierneOgSlaarLivMedOtteOejedeTerninger) {
  Terningmotor motor;
  test::FastTerning terning(motor, {4, 7});
  const Vaesen v(motor, "Trold", 3, 2, 3, 17, 2, 6, 120, 1, 8);
  // The engine was asked for two dice with 8 sides each, one per hit die.
  EXPECT_EQ(terning.rulledeOejne(), (std::deque<int>{8, 8}));
  EXPECT_EQ(v.hentArt(), "Trold");
  EXPECT_EQ(v.hentNiveau(), 3);
  EXPECT_EQ(v.hentThaco(), 17);
  EXPECT_EQ(v.hentAc(), 6);
  EXPECT_EQ(v.hentEP(), 120);
  // Max life is the two queued rolls plus the bonus, 4 + 7 + 3 = 14, and a new creature starts at
  // full life.
  EXPECT_EQ(v.hentMaxLiv(), 14);
  EXPECT_EQ(v.hentLiv(), 14);
  // A new creature holds no items, so all three slot flags are false and the AC modifier is 0.
  EXPECT_FALSE(v.vaaben_);
  EXPECT_FALSE(v.rustning_);
  EXPECT_FALSE(v.skjold_);
  EXPECT_EQ(v.hentAcMod(), 0);
}

TEST(Vaesen, ToTerningerPlusTreGiver5Til19) {
  Terningmotor motor;
  motor.saa(31);
  std::set<int> set;
  for (int i = 0; i < 3000; ++i) {
    const Vaesen v(motor, "Ulv", 1, 2, 3, 20, 1, 10, 0, 1, 4);
    ASSERT_EQ(v.hentLiv(), v.hentMaxLiv());
    set.insert(v.hentMaxLiv());
  }
  // Two d8 plus 3 spans 1 + 1 + 3 = 5 to 8 + 8 + 3 = 19, which is 15 values; 3000 creatures drawn
  // after the same seed reach every one of them.
  EXPECT_EQ(*set.begin(), 5);
  EXPECT_EQ(*set.rbegin(), 19);
  EXPECT_EQ(set.size(), 15u);
}

TEST(Vaesen, NulTerningerGiverPreciesBonussenUdenAtRulle) {
  Terningmotor motor;
  test::FastTerning terning(motor);
  const Vaesen v(motor, "Rotte", 1, 0, 4, 20, 1, 10, 0, 1, 2);
  EXPECT_EQ(v.hentMaxLiv(), 4);
  EXPECT_EQ(v.hentLiv(), 4);
  // A negative hit-dice count rolls nothing, as zero does, and leaves only the bonus.
  const Vaesen negativ(motor, "Rotte", 1, -3, 6, 20, 1, 10, 0, 1, 2);
  EXPECT_EQ(negativ.hentMaxLiv(), 6);
  EXPECT_TRUE(terning.rulledeOejne().empty());
}

TEST(Vaesen, StoreLivsvaerdierMaettes) {
  Terningmotor motor;
  test::FastTerning terning(motor, {8});
  // INT_MAX plus a rolled 8 would overflow int; the sum stops at INT_MAX instead.
  const Vaesen v(motor, "Drage", 1, 1, INT_MAX, 20, 1, 10, 0, 1, 2);
  EXPECT_EQ(v.hentMaxLiv(), INT_MAX);
  EXPECT_EQ(v.hentLiv(), INT_MAX);
  // INT_MIN with no dice is kept as it is.
  const Vaesen lav(motor, "Skygge", 1, 0, INT_MIN, 20, 1, 10, 0, 1, 2);
  EXPECT_EQ(lav.hentMaxLiv(), INT_MIN);
}

TEST(Vaesen, UtalligeTerningerRullesIkkeEnForEn) {
  Terningmotor motor;
  // The first 10000 dice are rolled, every further die counts 4.5.
  test::FastTerning terning(motor);
  terning.tilfoej(8, 10000);
  // With 10002 dice, the 10000 queued eights give 80000 and the 2 dice left count 4.5 each, so the
  // total is 80000 + 9 = 80009.
  const Vaesen v(motor, "Kaempe", 1, 10002, 0, 20, 1, 10, 0, 1, 2);
  // All 10000 queued rolls were consumed.
  EXPECT_EQ(terning.tilbage(), 0u);
  EXPECT_EQ(v.hentMaxLiv(), 80000 + 9);
  terning.tilfoej(1, 10000);
  // With INT_MAX dice, 10000 rolled ones plus 4.5 for each remaining die far exceed int, so max
  // life saturates at INT_MAX.
  EXPECT_EQ(Vaesen(motor, "Kaempe", 1, INT_MAX, 0, 20, 1, 10, 0, 1, 2).hentMaxLiv(), INT_MAX);
}

// ---- Copies ------------------------------------------------------------------------------------

TEST(Vaesen, KopiSlaarNytLivOgOriginalenBeholderSit) {
  Terningmotor motor;
  test::FastTerning terning(motor, {1, 1});
  const Vaesen original(motor, "Ulv", 2, 2, 3, 18, 1, 7, 35, 1, 6);
  // Rolls of 1 and 1 plus bonus 3 give the original 5.
  ASSERT_EQ(original.hentMaxLiv(), 5);
  terning.tilfoej(8, 2);
  // Copying rolls the hit dice anew from the next queued values, 8 + 8 + 3 = 19, rather than
  // taking over the original's life.
  const Vaesen kopi(original);
  EXPECT_EQ(kopi.hentMaxLiv(), 19);
  EXPECT_EQ(kopi.hentLiv(), 19);
  EXPECT_EQ(original.hentMaxLiv(), 5);
  EXPECT_EQ(original.hentLiv(), 5);
  // Two rolls were made for the original and two for the copy, all eight-sided.
  EXPECT_EQ(terning.rulledeOejne(), (std::deque<int>{8, 8, 8, 8}));
  EXPECT_EQ(kopi.hentArt(), "Ulv");
  EXPECT_EQ(kopi.hentNiveau(), 2);
  EXPECT_EQ(kopi.hentThaco(), 18);
  EXPECT_EQ(kopi.hentAc(), 7);
  EXPECT_EQ(kopi.hentEP(), 35);
}

TEST(Vaesen, KopiAfEtSaaretVaesenHarFuldtLiv) {
  Terningmotor motor;
  test::FastTerning terning(motor, {6, 6});
  Vaesen original(motor, "Ulv", 1, 2, 0, 20, 1, 10, 0, 1, 4);
  original.plusLiv(-10);
  original.plusmaxLiv(-2);
  // Rolls of 6 + 6 give 12, and taking 10 away leaves 2; lowering the max to 10 then leaves life
  // alone.
  ASSERT_EQ(original.hentLiv(), 2);
  terning.tilfoej(3);
  terning.tilfoej(2);
  const Vaesen kopi(original);
  // The copy rolls 3 + 2 with bonus 0 and starts at its full 5, not with the original's wounds.
  EXPECT_EQ(kopi.hentMaxLiv(), 5);
  EXPECT_EQ(kopi.hentLiv(), 5);
  EXPECT_EQ(original.hentLiv(), 2);
  EXPECT_EQ(original.hentMaxLiv(), 10);
}

TEST(Vaesen, ToKopierFaarSomRegelForskelligtLiv) {
  Terningmotor motor;
  motor.saa(8);
  const Vaesen original(motor, "Trold", 1, 3, 0, 20, 1, 10, 0, 1, 4);
  std::set<int> set;
  // Each copy rolls 3d8 afresh, so 20 copies should give more than one max life.
  for (int i = 0; i < 20; ++i) set.insert(Vaesen(original).hentMaxLiv());
  EXPECT_GT(set.size(), 1u);
}

TEST(Vaesen, KopiHolderDeSammeTingObjekter) {
  Terningmotor motor;
  test::FangUd ud;
  Vaaben dolk(motor, "Dolk", "en dolk", kDolk);
  Rustning brynje("Brynje", "en brynje", 3);
  Skjold skjold("Skjold", "et skjold", 2);
  auto original = fast(motor, 8, "Ork");
  original->brugTing(ud, &dolk);
  original->brugTing(ud, &brynje);
  original->brugTing(ud, &skjold);
  const Vaesen kopi(*original);
  // Copying shares the item pointers: the copy's slots hold the very objects the original used.
  EXPECT_TRUE(kopi.vaaben_);
  EXPECT_TRUE(kopi.rustning_);
  EXPECT_TRUE(kopi.skjold_);
  EXPECT_EQ(kopi.hentHoejre(), &dolk);
  EXPECT_EQ(kopi.hentKrop(), &brynje);
  EXPECT_EQ(kopi.hentVenstre(), &skjold);
  // The AC modifier is armour 3 plus shield 2; the weapon adds nothing.
  EXPECT_EQ(kopi.hentAcMod(), 5);
}

TEST(Vaesen, KopiAfEtUbevaebnetVaesenHarTommeSlots) {
  Terningmotor motor;
  const auto original = fast(motor, 8);
  const Vaesen kopi(*original);
  EXPECT_FALSE(kopi.vaaben_);
  EXPECT_FALSE(kopi.rustning_);
  EXPECT_FALSE(kopi.skjold_);
  // An empty slot in a copy throws just as it does in a fresh creature.
  EXPECT_EQ(slotFejl(kopi, &Vaesen::hentHoejre), "Ingen ting");
}

TEST(Vaesen, NedlaeggelseSletterIkkeTingene) {
  Terningmotor motor;
  test::FangUd ud;
  Vaaben dolk(motor, "Dolk", "en dolk", kDolk);
  Rustning brynje("Brynje", "en brynje", 3);
  {
    auto v = fast(motor, 8);
    v->brugTing(ud, &dolk);
    v->brugTing(ud, &brynje);
    // Both creatures are destroyed at the closing brace while the items live on the stack; a
    // destructor that deleted its items would free stack objects here, and the reads below check
    // that neither did.
    auto kopi = std::make_unique<Vaesen>(*v);
  }
  EXPECT_EQ(dolk.hentNavn(), "Dolk");
  EXPECT_EQ(brynje.hentAc(), 3);
}

// ---- Health words -----------------------------------------------------------------------------

std::string tilstandVed(int liv, int maxLiv) {
  Terningmotor motor;
  auto v = fast(motor, maxLiv);
  // This starts at full life and only lowers it, since plusLiv never raises life above the max, so
  // `liv` must not exceed `maxLiv`; the next line checks that.
  v->plusLiv(liv - maxLiv);
  EXPECT_EQ(v->hentLiv(), liv);
  return v->tilstand();
}

TEST(Vaesen, TilstandFoelgerProcentenAfLivet) {
  // The words step at 90, 60, 20 and 10 percent of max life, and each boundary takes the better
  // word, so 90 % is still udskadt and 9 % is naesten doed.
  EXPECT_EQ(tilstandVed(10, 10), "udskadt");
  EXPECT_EQ(tilstandVed(9, 10), "udskadt");
  EXPECT_EQ(tilstandVed(90, 100), "udskadt");
  EXPECT_EQ(tilstandVed(89, 100), "skadet");
  EXPECT_EQ(tilstandVed(60, 100), "skadet");
  EXPECT_EQ(tilstandVed(59, 100), "meget skadet");
  EXPECT_EQ(tilstandVed(20, 100), "meget skadet");
  EXPECT_EQ(tilstandVed(19, 100), "bloeder voldsomt");
  EXPECT_EQ(tilstandVed(10, 100), "bloeder voldsomt");
  EXPECT_EQ(tilstandVed(9, 100), "naesten doed");
  EXPECT_EQ(tilstandVed(1, 100), "naesten doed");
  // Zero and negative life fall below every boundary.
  EXPECT_EQ(tilstandVed(0, 100), "naesten doed");
  EXPECT_EQ(tilstandVed(-5, 10), "naesten doed");
}

TEST(Vaesen, TilstandAfkorterProcentenModNul) {
  // 2 of 3 is 66 %, 5 of 9 is 55 %, 1 of 11 is 9 %.
  EXPECT_EQ(tilstandVed(2, 3), "skadet");
  EXPECT_EQ(tilstandVed(5, 9), "meget skadet");
  EXPECT_EQ(tilstandVed(1, 11), "naesten doed");
  // 1 of 5 is exactly 20 % and 1 of 10 is exactly 10 %, so neither reaches the next lower word.
  EXPECT_EQ(tilstandVed(1, 5), "meget skadet");
  EXPECT_EQ(tilstandVed(1, 10), "bloeder voldsomt");
}

TEST(Vaesen, TilstandUdenMaksimaltLivErNaestenDoed) {
  Terningmotor motor;
  // With max life 0 no share can be formed and the word is naesten doed, even when life is 10 as
  // below.
  EXPECT_EQ(fast(motor, 0)->tilstand(), "naesten doed");
  auto v = fast(motor, 10);
  // plusmaxLiv does not pull life down to the new max, so life stays 10 above a max of 0.
  v->plusmaxLiv(-10);
  ASSERT_EQ(v->hentMaxLiv(), 0);
  ASSERT_EQ(v->hentLiv(), 10);
  EXPECT_EQ(v->tilstand(), "naesten doed");
}

TEST(Vaesen, TilstandVedNegativtMaksimumFoelgerBroeken) {
  // -3 of -3 is 100 %, -10 of -3 is 333 %: the share of two negatives is positive.
  EXPECT_EQ(tilstandVed(-3, -3), "udskadt");
  EXPECT_EQ(tilstandVed(-10, -3), "udskadt");
}

TEST(Vaesen, TilstandVedStoreTalLoeberIkkeOver) {
  Terningmotor motor;
  // Multiplying INT_MAX by 100 would overflow int; the words must still follow the true shares,
  // 100 % here and about 50 % below.
  EXPECT_EQ(fast(motor, INT_MAX)->tilstand(), "udskadt");
  auto v = fast(motor, INT_MAX);
  // INT_MAX - INT_MAX / 2 is 1073741824, just over half the max, which falls in the 20–59 % band.
  v->plusLiv(-(INT_MAX / 2));
  EXPECT_EQ(v->tilstand(), "meget skadet");
}

// ---- Hit point changes ------------------------------------------------------------------------

TEST(Vaesen, PlusLivStigerHoejstTilMaksimum) {
  Terningmotor motor;
  auto v = fast(motor, 10);
  v->plusLiv(-2);
  // 8 + 5 would be 13, but life stops at the max of 10.
  v->plusLiv(5);
  EXPECT_EQ(v->hentLiv(), 10);
  v->plusLiv(-4);
  v->plusLiv(3);
  EXPECT_EQ(v->hentLiv(), 9);
  // Even INT_MAX added stops at the max instead of overflowing.
  v->plusLiv(INT_MAX);
  EXPECT_EQ(v->hentLiv(), 10);
}

TEST(Vaesen, NegativtPlusLivSaenkerUdenGulv) {
  Terningmotor motor;
  auto v = fast(motor, 10);
  // 10 - 25 = -15, so there is no floor at 0.
  v->plusLiv(-25);
  EXPECT_EQ(v->hentLiv(), -15);
  // -15 + INT_MIN would overflow; life saturates at INT_MIN and the max stays 10.
  v->plusLiv(INT_MIN);
  EXPECT_EQ(v->hentLiv(), INT_MIN);
  EXPECT_EQ(v->hentMaxLiv(), 10);
}

TEST(Vaesen, PlusmaxLivAendrerKunMaksimum) {
  Terningmotor motor;
  auto v = fast(motor, 10);
  // The max becomes 15, then 15 - 8 = 7, which leaves life 10 above it; adding INT_MAX to 7 later
  // saturates.
  v->plusmaxLiv(5);
  EXPECT_EQ(v->hentMaxLiv(), 15);
  EXPECT_EQ(v->hentLiv(), 10);
  v->plusmaxLiv(-8);
  EXPECT_EQ(v->hentMaxLiv(), 7);
  EXPECT_EQ(v->hentLiv(), 10);
  v->plusmaxLiv(INT_MAX);
  EXPECT_EQ(v->hentMaxLiv(), INT_MAX);
}

// ---- Using items -------------------------------------------------------------------------------

TEST(Vaesen, Type0SkriverBeskrivelsenUdenLinjeskift) {
  Terningmotor motor;
  auto v = fast(motor, 10);
  Ting bog("Bog", "Der staar: \"Gaa mod nord.\"", 0);
  test::FangUd ud;
  v->brugTing(ud, &bog);
  // Type 0 only prints the description, with nothing appended, and fills no slot.
  EXPECT_EQ(ud.tekst(), "Der staar: \"Gaa mod nord.\"");
  EXPECT_FALSE(v->vaaben_);
  EXPECT_FALSE(v->rustning_);
  EXPECT_FALSE(v->skjold_);
}

TEST(Vaesen, Type0SkriverBeskrivelsenByteForByte) {
  Terningmotor motor;
  auto v = fast(motor, 10);
  // A leading newline, inner and trailing spaces and non-ASCII bytes must all pass through
  // unchanged.
  const std::string tekst = "\nLinje et\n  r\370d \346ble  ";
  Ting seddel("Seddel", tekst, 0);
  Ting tom("Tom", "", 0);
  test::FangUd ud;
  v->brugTing(ud, &seddel);
  // tag() is read twice, so the second check sees only what the empty item printed, which is
  // nothing.
  EXPECT_EQ(ud.tag(), tekst);
  v->brugTing(ud, &tom);
  EXPECT_EQ(ud.tag(), "");
}

TEST(Vaesen, Type1TagesIHoejreHaand) {
  Terningmotor motor;
  auto v = fast(motor, 10);
  Vaaben dolk(motor, "Dolk", "en dolk", kDolk);
  test::FangUd ud;
  v->brugTing(ud, &dolk);
  EXPECT_TRUE(v->vaaben_);
  EXPECT_EQ(v->hentHoejre(), &dolk);
  EXPECT_FALSE(v->rustning_);
  EXPECT_FALSE(v->skjold_);
  // Taking up a weapon prints nothing.
  EXPECT_EQ(ud.tekst(), "");
}

TEST(Vaesen, Type2TagesPaaKroppen) {
  Terningmotor motor;
  test::FangUd ud;
  auto v = fast(motor, 10);
  Rustning brynje("Brynje", "en brynje", 3);
  v->brugTing(ud, &brynje);
  EXPECT_TRUE(v->rustning_);
  EXPECT_EQ(v->hentKrop(), &brynje);
  EXPECT_FALSE(v->vaaben_);
  EXPECT_FALSE(v->skjold_);
}

TEST(Vaesen, Type3TagesIVenstreHaand) {
  Terningmotor motor;
  test::FangUd ud;
  auto v = fast(motor, 10);
  Skjold skjold("Skjold", "et skjold", 2);
  v->brugTing(ud, &skjold);
  EXPECT_TRUE(v->skjold_);
  EXPECT_EQ(v->hentVenstre(), &skjold);
  EXPECT_FALSE(v->vaaben_);
  EXPECT_FALSE(v->rustning_);
}

TEST(Vaesen, TypekodenBestemmerSlottetIkkeKlassen) {
  Terningmotor motor;
  auto v = fast(motor, 10);
  Ting pind("Pind", "en pind", 1);
  Ting kappe("Kappe", "en kappe", 2);
  Ting laag("Laag", "et laag", 3);
  test::FangUd ud;
  v->brugTing(ud, &pind);
  v->brugTing(ud, &kappe);
  v->brugTing(ud, &laag);
  EXPECT_EQ(ud.tekst(), "");
  // Plain Ting objects with codes 1, 2 and 3 go to the right hand, body and left hand just as a
  // weapon, armour and shield do.
  EXPECT_EQ(v->hentHoejre(), &pind);
  EXPECT_EQ(v->hentKrop(), &kappe);
  EXPECT_EQ(v->hentVenstre(), &laag);
}

TEST(Vaesen, AndreTypekoderGoerIntet) {
  Terningmotor motor;
  auto v = fast(motor, 10);
  // Any code outside 0 to 3, including both int extremes, prints nothing, fills no slot and leaves
  // life untouched.
  for (const int kode : {4, 5, -1, 100, INT_MIN, INT_MAX}) {
    Ting t("Ting", "skal ikke skrives", kode);
    test::FangUd ud;
    v->brugTing(ud, &t);
    EXPECT_EQ(ud.tekst(), "") << "kode " << kode;
  }
  EXPECT_FALSE(v->vaaben_);
  EXPECT_FALSE(v->rustning_);
  EXPECT_FALSE(v->skjold_);
  EXPECT_EQ(v->hentLiv(), 10);
}

TEST(Vaesen, EnNyTingErstatterDenGamleISlottet) {
  Terningmotor motor;
  test::FangUd ud;
  auto v = fast(motor, 10);
  Vaaben dolk(motor, "Dolk", "en dolk", kDolk);
  Vaaben kniv(motor, "Kniv", "en kniv", kDolk);
  Rustning a("A", "a", 1);
  Rustning b("B", "b", 4);
  v->brugTing(ud, &dolk);
  v->brugTing(ud, &kniv);
  v->brugTing(ud, &a);
  v->brugTing(ud, &b);
  // Each new item replaces the slot's old one, so the AC modifier is b's 4 alone, not 1 + 4.
  EXPECT_EQ(v->hentHoejre(), &kniv);
  EXPECT_EQ(v->hentKrop(), &b);
  EXPECT_EQ(v->hentAcMod(), 4);
  // Using a plain item leaves the slots as they were.
  Ting bog("Bog", "", 0);
  v->brugTing(ud, &bog);
  EXPECT_EQ(v->hentHoejre(), &kniv);
}

// ---- Slot queries ------------------------------------------------------------------------------

TEST(Vaesen, TommeSlotsKasterIngenTing) {
  Terningmotor motor;
  const auto v = fast(motor, 10);
  // Reading an empty slot throws Besked with the text "Ingen ting", in each of the three slots.
  EXPECT_THROW(v->hentHoejre(), Besked);
  EXPECT_EQ(slotFejl(*v, &Vaesen::hentHoejre), "Ingen ting");
  EXPECT_EQ(slotFejl(*v, &Vaesen::hentKrop), "Ingen ting");
  EXPECT_EQ(slotFejl(*v, &Vaesen::hentVenstre), "Ingen ting");
}

TEST(Vaesen, KropUdenRustningKasterSelvMedVaabenOgSkjold) {
  Terningmotor motor;
  test::FangUd ud;
  auto v = fast(motor, 10);
  Vaaben dolk(motor, "Dolk", "en dolk", kDolk);
  Skjold skjold("Skjold", "et skjold", 2);
  v->brugTing(ud, &dolk);
  v->brugTing(ud, &skjold);
  // The body slot is checked on its own: a weapon and a shield being present does not stop it from
  // throwing.
  EXPECT_EQ(slotFejl(*v, &Vaesen::hentKrop), "Ingen ting");
  EXPECT_NO_THROW(v->hentHoejre());
  EXPECT_NO_THROW(v->hentVenstre());
}

TEST(Vaesen, HvertSlotKasterUafhaengigtAfDeAndre) {
  Terningmotor motor;
  test::FangUd ud;
  auto v = fast(motor, 10);
  Rustning brynje("Brynje", "en brynje", 3);
  v->brugTing(ud, &brynje);
  // Filling the body leaves both hands empty, and both still throw.
  EXPECT_EQ(slotFejl(*v, &Vaesen::hentHoejre), "Ingen ting");
  EXPECT_EQ(slotFejl(*v, &Vaesen::hentVenstre), "Ingen ting");
  EXPECT_EQ(v->hentKrop(), &brynje);
}

// ---- The base versions of the player's virtual operations --------------------------------------

TEST(Vaesen, GrundversionerneGoerIntet) {
  Terningmotor motor;
  test::FastTerning terning(motor);
  auto v = fast(motor, 10);
  v->plusLiv(-4);
  test::FangUd ud;
  // In the base class hvil returns false whatever its argument, tildelErf prints nothing, and
  // plusNiveau changes neither level nor THAC0; none of them rolls a die or heals the 4 lost
  // points.
  EXPECT_FALSE(v->hvil(0));
  EXPECT_FALSE(v->hvil(100));
  v->tildelErf(ud, 500);
  v->plusNiveau();
  EXPECT_EQ(ud.tekst(), "");
  EXPECT_EQ(v->hentLiv(), 6);
  EXPECT_EQ(v->hentNiveau(), 1);
  EXPECT_EQ(v->hentThaco(), 20);
  EXPECT_TRUE(terning.rulledeOejne().empty());
}

}  // namespace
