// The player character. Construction, the level table and its file, experience and
// level-ups, courage, the damage range, resting, the clock with its date display and the closing
// summary.
#include <gtest/gtest.h>

#include <climits>
#include <deque>
#include <memory>
#include <string>

#include "Hjaelp.h"
#include "Rustning.h"
#include "Spiller.h"
#include "Ting.h"
#include "Vaaben.h"
#include "Vaesen.h"

namespace {

// A player whose clock a test can set.
class UrSpiller : public Spiller {
 public:
  using Spiller::Spiller;
  // Sets the clock field directly, so a test can start at a boundary such as INT_MAX - 100 or
  // 563101 minutes without playing that many moves or rests.
  void saetTik(int t) { tik_ = t; }
};

// Row 1 has dice and a bonus of its own so that applying it instead of row 2 shows.
const char* const kStandard =
    "0;0;0;0;\n"
    "100;3;50;4;\n"
    "300;2;3;6;\n"
    "600;1;1;10;\n"
    "1000;0;5;0;\n";

// Writes a level table into a fresh temporary folder and keeps the file's path for the Spiller
// constructor. Members are built in declaration order, so mappe already exists when sti's
// initializer calls mappe.skriv; swapping the two declarations would write into a folder not yet
// built.
struct Opsaetning {
  test::TempMappe mappe;
  std::string sti;
  explicit Opsaetning(const std::string& indhold = kStandard)
      : sti(mappe.skriv("level.csv", indhold)) {}
};

// The scripted rolls for a level row: three discarded and one counted roll per die.
void niveauSlag(test::FastTerning& t, std::initializer_list<int> taeller) {
  // Each die of a level row takes four scripted rolls: three 1s that are thrown away, then the one
  // that counts. For counts {5, 4} the script is 1, 1, 1, 5, 1, 1, 1, 4, and the row's bonus is
  // added to 5 + 4. The list needs one entry per die in the row.
  for (const int s : taeller) {
    t.tilfoej(1, 3);
    t.tilfoej(s);
  }
}

// Brings a player on the standard table from level 1 to 2; row 2 gives 5 + 4 + 3 = 12.
void tilNiveau2(Spiller& sp, test::FastTerning& t) {
  // Level 1 to 2 uses row 2 of kStandard, which has two 6-eyed dice and a bonus of 3. The scripted
  // 5 and 4 give 12, so the maximum goes from 10 to 22. The asserts stop any test built on this
  // step if the level-up goes differently.
  niveauSlag(t, {5, 4});
  test::FangUd ud;
  sp.tildelErf(ud, 100);
  ASSERT_EQ(sp.hentNiveau(), 2);
  ASSERT_EQ(sp.hentMaxLiv(), 22);
}

// One hour of rest: the counted d100 first, then six discarded rolls.
void hvileTime(test::FastTerning& t, int d100, int kasseret = 1) {
  // The first call queues one value and the second queues `kasseret` six times. A rest disturbed
  // in its first hour uses only this one hour's seven rolls, so some tests script just one hour.
  t.tilfoej(d100);
  t.tilfoej(kasseret, 6);
}

// ---- Construction -------------------------------------------------------------------------------

TEST(Spiller, EfterKonstruktion) {
  Terningmotor motor;
  Opsaetning o;
  test::FastTerning t(motor);
  test::FangUd ud;
  // Level 1 applies no level row: no die is thrown, health is the given 10, and the unarmed damage
  // range is 1 to 2.
  const Spiller bo(motor, "Bo", 1, 20, 1, 10, o.sti);
  EXPECT_EQ(ud.tekst(), "");
  EXPECT_TRUE(t.rulledeOejne().empty());
  EXPECT_EQ(bo.hentNavn(), "Bo");
  EXPECT_EQ(bo.hentArt(), "Menneske");
  EXPECT_EQ(bo.hentNiveau(), 1);
  EXPECT_EQ(bo.hentLiv(), 10);
  EXPECT_EQ(bo.hentMaxLiv(), 10);
  EXPECT_EQ(bo.hentThaco(), 20);
  EXPECT_EQ(bo.hentAc(), 10);
  EXPECT_EQ(bo.hentAcMod(), 0);
  EXPECT_EQ(bo.hentEP(), 0);
  EXPECT_EQ(bo.hentErfaring(), 0);
  EXPECT_EQ(bo.hentMod(), 75);
  EXPECT_EQ(bo.hentMaxMod(), 100);
  EXPECT_EQ(bo.hentTik(), 0);
  EXPECT_EQ(bo.hentMinSkade(), 1);
  EXPECT_EQ(bo.hentMaxSkade(), 2);
  EXPECT_EQ(bo.tilstand(), "udskadt");
  EXPECT_FALSE(bo.vaaben_);
  EXPECT_FALSE(bo.rustning_);
  EXPECT_FALSE(bo.skjold_);
  // The next threshold comes from the first field of the current level's row, which is 100 from
  // row 1 at level 1. The highest level is 4 because kStandard has five rows.
  EXPECT_EQ(bo.hentErfaringTilNaeste(), 100);
  EXPECT_EQ(bo.hentErfaringTilSidsteNiveau(), 0);
  EXPECT_EQ(bo.hentMaxNiveau(), 4);
}

TEST(Spiller, KonstruktionBrugerDeGivneVaerdier) {
  Terningmotor motor;
  Opsaetning o;
  // Thaco and armour class follow the arguments. Health still starts at 10 when the fourth number
  // changes from 1 to 2.
  const Spiller bo(motor, "Ask Embla", 1, 18, 2, 7, o.sti);
  EXPECT_EQ(bo.hentNavn(), "Ask Embla");
  EXPECT_EQ(bo.hentThaco(), 18);
  EXPECT_EQ(bo.hentAc(), 7);
  EXPECT_EQ(bo.hentLiv(), 10);
}

TEST(Spiller, KonstruktionPaaNiveau2AnvenderRaekke0Og1) {
  Terningmotor motor;
  Opsaetning o;
  test::FastTerning t(motor);
  niveauSlag(t, {4, 3, 2});
  const Spiller bo(motor, "Bo", 2, 20, 1, 10, o.sti);
  EXPECT_EQ(bo.hentNiveau(), 2);
  // Building at level 2 applies rows 0 and 1 but not row 2. Row 1's three 4-eyed dice count 4, 3
  // and 2, and its bonus is 50, so 10 + 9 + 50 = 69. Health starts full and thaco stays 20.
  // rulledeOejne lists the size of each die thrown, so 3 dice × 4 rolls give twelve 4s.
  EXPECT_EQ(bo.hentMaxLiv(), 10 + 9 + 50);
  EXPECT_EQ(bo.hentLiv(), 69);
  EXPECT_EQ(bo.hentThaco(), 20);
  EXPECT_EQ(t.rulledeOejne(), std::deque<int>(12, 4));
}

TEST(Spiller, KonstruktionPaaNiveau0AnvenderIngenRaekke) {
  Terningmotor motor;
  Opsaetning o;
  test::FastTerning t(motor);
  const Spiller bo(motor, "Bo", 0, 20, 1, 10, o.sti);
  // At level 0 no row is applied and both current and maximum health are 0 rather than 10.
  EXPECT_EQ(bo.hentLiv(), 0);
  EXPECT_EQ(bo.hentMaxLiv(), 0);
  EXPECT_TRUE(t.rulledeOejne().empty());
}

TEST(Spiller, KanNedlaeggesGennemVaesen) {
  Terningmotor motor;
  Opsaetning o;
  // Deleting a Spiller through a Vaesen pointer is well defined only if Vaesen's destructor is
  // virtual; this test exercises that path.
  std::unique_ptr<Vaesen> v = std::make_unique<Spiller>(motor, "Bo", 1, 20, 1, 10, o.sti);
  EXPECT_EQ(v->hentArt(), "Menneske");
  v.reset();
}

// ---- Experience and levels ----------------------------------------------------------------------

TEST(Spiller, NiveauStigningAnvenderDetNyeNiveausRaekke) {
  Terningmotor motor;
  Opsaetning o;
  Spiller bo(motor, "Bo", 1, 20, 1, 10, o.sti);
  test::FastTerning t(motor);
  niveauSlag(t, {5, 4});
  test::FangUd ud;
  bo.tildelErf(ud, 100);
  EXPECT_EQ(ud.tekst(), "du faar : 100 EP\nTillykke du er steget du er nu niveau 2\n");
  EXPECT_EQ(bo.hentNiveau(), 2);
  // Row 2: two dice of 6 eyes and 3 more; row 1 (three 4-eyed dice and 50) is not used.
  EXPECT_EQ(t.rulledeOejne(), std::deque<int>(8, 6));
  // Every scripted roll was used, so exactly two dice of four rolls each were thrown. Thaco falls
  // by one for the new level.
  EXPECT_EQ(t.tilbage(), 0u);
  EXPECT_EQ(bo.hentMaxLiv(), 22);
  EXPECT_EQ(bo.hentLiv(), 22);
  EXPECT_EQ(bo.hentThaco(), 19);
  EXPECT_EQ(bo.hentErfaring(), 100);
  EXPECT_EQ(bo.hentErfaringTilNaeste(), 300);
  EXPECT_EQ(bo.hentErfaringTilSidsteNiveau(), 100);
}

TEST(Spiller, KunDetFjerdeSlagPerTerningTaeller) {
  Terningmotor motor;
  Opsaetning o;
  Spiller bo(motor, "Bo", 1, 20, 1, 10, o.sti);
  // The 6s are the thrown-away rolls, so only 1 and 2 count. Adding row 2's bonus of 3 gives 10 +
  // 1 + 2 + 3 = 16.
  test::FastTerning t(motor, {6, 6, 6, 1, 6, 6, 6, 2});
  test::FangUd ud;
  bo.tildelErf(ud, 100);
  EXPECT_EQ(bo.hentMaxLiv(), 10 + 1 + 2 + 3);
}

TEST(Spiller, NiveauStigningLaegerLigeMegetTilMaksimumOgNuvaerende) {
  Terningmotor motor;
  Opsaetning o;
  Spiller bo(motor, "Bo", 1, 20, 1, 10, o.sti);
  bo.setLiv(4);
  test::FastTerning t(motor);
  niveauSlag(t, {5, 4});
  test::FangUd ud;
  bo.tildelErf(ud, 150);
  EXPECT_EQ(bo.hentMaxLiv(), 22);
  // Maximum and current health both rise by the same 12, so from 4 the player reaches 16, not the
  // full 22.
  EXPECT_EQ(bo.hentLiv(), 16);
}

TEST(Spiller, NiveauStigningGiverAldrigMereEndMaksimum) {
  Terningmotor motor;
  Opsaetning o;
  Spiller bo(motor, "Bo", 1, 20, 1, 10, o.sti);
  bo.setLiv(50);
  test::FastTerning t(motor);
  niveauSlag(t, {5, 4});
  test::FangUd ud;
  bo.tildelErf(ud, 100);
  EXPECT_EQ(bo.hentMaxLiv(), 22);
  // From 50, already above the old maximum, adding 12 would give 62; current health is held to the
  // new maximum of 22 instead.
  EXPECT_EQ(bo.hentLiv(), 22);
}

TEST(Spiller, ErfaringTilSidsteNiveauErNulPaaNiveau1UansetRaekke0) {
  Terningmotor motor;
  Opsaetning o("7;0;0;0;\n100;0;0;0;\n300;0;2;0;\n");
  Spiller bo(motor, "Bo", 1, 20, 1, 10, o.sti);
  // Row 0's first field, 7, never shows: at level 1 the last threshold is 0 whatever row 0 holds.
  // After the level-up, 100 comes from row 1 and 300 from row 2.
  EXPECT_EQ(bo.hentErfaringTilSidsteNiveau(), 0);
  EXPECT_EQ(bo.hentErfaringTilNaeste(), 100);
  test::FangUd ud;
  bo.tildelErf(ud, 100);
  EXPECT_EQ(bo.hentErfaringTilSidsteNiveau(), 100);
  EXPECT_EQ(bo.hentErfaringTilNaeste(), 300);
}

TEST(Spiller, ErfaringUnderGraensenGiverIntetNiveau) {
  Terningmotor motor;
  Opsaetning o;
  Spiller bo(motor, "Bo", 1, 20, 1, 10, o.sti);
  test::FastTerning t(motor);
  test::FangUd ud;
  bo.tildelErf(ud, 99);
  // tag returns what was captured since the last tag and clears it, so each check sees only its
  // own grant.
  EXPECT_EQ(ud.tag(), "du faar : 99 EP\n");
  EXPECT_EQ(bo.hentNiveau(), 1);
  EXPECT_TRUE(t.rulledeOejne().empty());
  niveauSlag(t, {1, 1});
  // The single extra point brings experience to exactly 100, and reaching the threshold is enough
  // to level up.
  bo.tildelErf(ud, 1);
  EXPECT_EQ(ud.tag(), "du faar : 1 EP\nTillykke du er steget du er nu niveau 2\n");
  EXPECT_EQ(bo.hentErfaring(), 100);
}

TEST(Spiller, EtNiveauPerTildeling) {
  Terningmotor motor;
  Opsaetning o;
  Spiller bo(motor, "Bo", 1, 20, 1, 10, o.sti);
  test::FastTerning t(motor);
  test::FangUd ud;

  niveauSlag(t, {2, 2});
  // 1000 passes the thresholds of levels 1, 2 and 3 at once, yet a grant gives only one level.
  // Each later grant, even of 0, gives the next level because experience already stands above the
  // threshold. Maximum health goes 10 + 2 + 2 + 3 = 17, then 17 + 7 + 1 = 25, then 30 from row 4's
  // bonus alone.
  bo.tildelErf(ud, 1000);
  EXPECT_EQ(ud.tag(), "du faar : 1000 EP\nTillykke du er steget du er nu niveau 2\n");
  EXPECT_EQ(bo.hentNiveau(), 2);
  EXPECT_EQ(bo.hentThaco(), 19);
  EXPECT_EQ(bo.hentMaxLiv(), 10 + 4 + 3);

  niveauSlag(t, {7});
  bo.tildelErf(ud, 0);
  EXPECT_EQ(ud.tag(), "du faar : 0 EP\nTillykke du er steget du er nu niveau 3\n");
  EXPECT_EQ(bo.hentNiveau(), 3);
  EXPECT_EQ(bo.hentThaco(), 18);
  EXPECT_EQ(bo.hentMaxLiv(), 17 + 7 + 1);

  // Row 4 has no eyes: no dice, only its bonus of 5.
  bo.tildelErf(ud, 0);
  EXPECT_EQ(ud.tag(), "du faar : 0 EP\nTillykke du er steget du er nu niveau 4\n");
  EXPECT_EQ(bo.hentNiveau(), 4);
  EXPECT_EQ(bo.hentThaco(), 17);
  EXPECT_EQ(bo.hentMaxLiv(), 30);

  std::deque<int> forventet(8, 6);
  forventet.insert(forventet.end(), 4, 10);
  EXPECT_EQ(t.rulledeOejne(), forventet);
  EXPECT_EQ(t.tilbage(), 0u);
}

TEST(Spiller, TildelingPaaHoejesteNiveauGiverErfaringMenIntetNiveau) {
  Terningmotor motor;
  Opsaetning o;
  Spiller bo(motor, "Bo", 1, 20, 1, 10, o.sti);
  test::FastTerning t(motor);
  niveauSlag(t, {1, 1});
  niveauSlag(t, {1});
  test::FangUd ud;
  // niveauSlag is scripted for rows 2 and 3 only, because row 4 throws no dice. Three grants take
  // the player to level 4, the last level that kStandard gives.
  bo.tildelErf(ud, 1000);
  bo.tildelErf(ud, 0);
  bo.tildelErf(ud, 0);
  ASSERT_EQ(bo.hentNiveau(), 4);
  ASSERT_EQ(bo.hentMaxNiveau(), 4);
  ud.tag();
  const int liv = bo.hentMaxLiv();
  // At the top level a grant still adds experience (1000 + 5000 = 6000) but prints no level-up,
  // throws no die and leaves health and thaco unchanged.
  bo.tildelErf(ud, 5000);
  EXPECT_EQ(ud.tag(), "du faar : 5000 EP\n");
  EXPECT_EQ(bo.hentNiveau(), 4);
  EXPECT_EQ(bo.hentErfaring(), 6000);
  EXPECT_EQ(bo.hentMaxLiv(), liv);
  EXPECT_EQ(bo.hentThaco(), 17);
  EXPECT_EQ(t.tilbage(), 0u);
}

TEST(Spiller, HoejesteNiveauErSidsteRaekkeFilenGiver) {
  Terningmotor motor;
  {
    Opsaetning o("0;0;0;0;\n10;0;0;0;\n20;0;0;0;\n");
    // The highest level is one less than the number of rows, but never below 1. Three rows give 2,
    // while two rows or one row give 1.
    EXPECT_EQ(Spiller(motor, "Bo", 1, 20, 1, 10, o.sti).hentMaxNiveau(), 2);
  }
  {
    Opsaetning o("0;0;0;0;\n10;0;0;0;");
    EXPECT_EQ(Spiller(motor, "Bo", 1, 20, 1, 10, o.sti).hentMaxNiveau(), 1);
  }
  {
    Opsaetning o("0;0;0;0;\n");
    EXPECT_EQ(Spiller(motor, "Bo", 1, 20, 1, 10, o.sti).hentMaxNiveau(), 1);
  }
  {
    std::string tyve;
    for (int i = 0; i < 20; ++i) tyve += std::to_string(i * 10) + ";0;0;0;\n";
    Opsaetning o(tyve);
    // Only the first 20 lines are read, so 20 rows and 40 rows both give level 19.
    EXPECT_EQ(Spiller(motor, "Bo", 1, 20, 1, 10, o.sti).hentMaxNiveau(), 19);
    Opsaetning mange(tyve + tyve);
    EXPECT_EQ(Spiller(motor, "Bo", 1, 20, 1, 10, mange.sti).hentMaxNiveau(), 19);
  }
}

TEST(Spiller, HeleVejenTilNiveau19OgIkkeVidere) {
  Terningmotor motor;
  std::string fil = "0;0;0;0;\n";
  // Rows 1 to 19 each hold one 4-eyed die and a bonus of 1, with thresholds of 100 × n.
  for (int n = 1; n < 20; ++n) fil += std::to_string(100 * n) + ";1;1;4;\n";
  // Lines after the 20th are ignored: were they read, their dice would run past the script.
  for (int n = 20; n < 25; ++n) fil += "0;99;99;1000;\n";
  Opsaetning o(fil);
  Spiller bo(motor, "Bo", 1, 20, 1, 10, o.sti);
  EXPECT_EQ(bo.hentMaxNiveau(), 19);
  test::FastTerning t(motor);
  // The 18 level-ups from 1 to 19 take 4 × 18 = 72 scripted rolls.
  t.tilfoej(1, 4 * 18);
  test::FangUd ud;
  bo.tildelErf(ud, 10000);
  // 10000 passes every threshold, but the first grant gives only level 2, and 17 grants of 0 climb
  // the rest of the way to 19.
  for (int i = 0; i < 17; ++i) bo.tildelErf(ud, 0);
  EXPECT_EQ(bo.hentNiveau(), 19);
  EXPECT_EQ(bo.hentThaco(), 2);
  // Each level adds 1 + 1, so 10 + 18 × 2 = 46. Thaco falls once per level, 20 − 18 = 2.
  EXPECT_EQ(bo.hentMaxLiv(), 10 + 18 * 2);
  ud.tag();
  bo.tildelErf(ud, 0);
  bo.tildelErf(ud, 100000);
  EXPECT_EQ(ud.tag(), "du faar : 0 EP\ndu faar : 100000 EP\n");
  EXPECT_EQ(bo.hentNiveau(), 19);
  EXPECT_EQ(bo.hentThaco(), 2);
  EXPECT_EQ(t.rulledeOejne(), std::deque<int>(4 * 18, 4));
  // At level 19 the next threshold is row 19's 1900 and the last is row 18's 1800.
  EXPECT_EQ(bo.hentErfaringTilNaeste(), 1900);
  EXPECT_EQ(bo.hentErfaringTilSidsteNiveau(), 1800);
}

TEST(Spiller, ManglendeLevelFilHolderSpillerenPaaNiveau1) {
  Terningmotor motor;
  test::TempMappe mappe;
  test::FangUd ud;
  // A level file that is missing prints nothing and leaves one level. Later grants, however large,
  // only add experience.
  Spiller bo(motor, "Bo", 1, 20, 1, 10, (mappe.sti() / "findes-ikke.csv").string());
  EXPECT_EQ(ud.tag(), "");
  EXPECT_EQ(bo.hentLiv(), 10);
  EXPECT_EQ(bo.hentMaxNiveau(), 1);
  test::FastTerning t(motor);
  bo.tildelErf(ud, 1000000);
  bo.tildelErf(ud, 0);
  EXPECT_EQ(ud.tag(), "du faar : 1000000 EP\ndu faar : 0 EP\n");
  EXPECT_EQ(bo.hentNiveau(), 1);
  EXPECT_EQ(bo.hentThaco(), 20);
  EXPECT_EQ(bo.hentErfaring(), 1000000);
  EXPECT_TRUE(t.rulledeOejne().empty());
}

TEST(Spiller, TomLevelFilHolderSpillerenPaaNiveau1) {
  Terningmotor motor;
  Opsaetning o("");
  // An empty file acts like a missing one: the highest level is 1 and grants never raise the
  // level.
  Spiller bo(motor, "Bo", 1, 20, 1, 10, o.sti);
  test::FangUd ud;
  bo.tildelErf(ud, 500);
  EXPECT_EQ(bo.hentNiveau(), 1);
  EXPECT_EQ(bo.hentMaxNiveau(), 1);
}

TEST(Spiller, KorteRaekkerBeholderDeresPladsOgManglendeFelterEr0) {
  Terningmotor motor;
  Opsaetning o(
      "0;0;0;0;\n"
      "50;\n"
      "120;2;3;6\n"
      "\n"
      "500;1;1;4;\n");
  Spiller bo(motor, "Bo", 1, 20, 1, 10, o.sti);
  // The five lines, the empty one included, give highest level 4. A short or empty line keeps its
  // place as a row.
  EXPECT_EQ(bo.hentMaxNiveau(), 4);
  EXPECT_EQ(bo.hentErfaringTilNaeste(), 50);
  test::FastTerning t(motor);
  test::FangUd ud;

  // Row 2's eyes are not closed by a ';': they read as 0, so the row gives no dice.
  bo.tildelErf(ud, 50);
  EXPECT_EQ(bo.hentNiveau(), 2);
  // Row 2 gives only its bonus of 3, so 10 + 3 = 13.
  EXPECT_EQ(bo.hentMaxLiv(), 13);
  EXPECT_EQ(bo.hentThaco(), 19);
  EXPECT_EQ(bo.hentErfaringTilNaeste(), 120);

  // Row 3 is empty: everything 0.
  bo.tildelErf(ud, 70);
  EXPECT_EQ(bo.hentNiveau(), 3);
  EXPECT_EQ(bo.hentMaxLiv(), 13);
  EXPECT_EQ(bo.hentThaco(), 18);
  // Row 3's missing first field reads as 0, so the next threshold is 0 and the next grant of 0
  // levels up.
  EXPECT_EQ(bo.hentErfaringTilNaeste(), 0);
  EXPECT_TRUE(t.rulledeOejne().empty());

  // Row 4 is still row 4.
  niveauSlag(t, {3});
  bo.tildelErf(ud, 0);
  EXPECT_EQ(bo.hentNiveau(), 4);
  // Row 4 throws one 4-eyed die, counted as 3, and adds a bonus of 1, so 13 + 4 = 17.
  EXPECT_EQ(bo.hentMaxLiv(), 17);
  EXPECT_EQ(t.rulledeOejne(), std::deque<int>(4, 4));
}

TEST(Spiller, RaekkeUdenOejneGiverKunBonussen) {
  Terningmotor motor;
  // These rows have 0 eyes, negative eyes, a negative number of dice or no dice. Each adds only
  // its bonus of 4, giving 10 + 4 = 14, and throws nothing.
  for (const char* raekke : {"300;3;4;0;", "300;2;4;-6;", "300;-2;4;6;", "300;0;4;6;"}) {
    Opsaetning o(std::string("0;0;0;0;\n100;0;0;0;\n") + raekke + "\n");
    Spiller bo(motor, "Bo", 1, 20, 1, 10, o.sti);
    test::FastTerning t(motor);
    test::FangUd ud;
    bo.tildelErf(ud, 100);
    EXPECT_EQ(bo.hentNiveau(), 2) << raekke;
    EXPECT_EQ(bo.hentMaxLiv(), 14) << raekke;
    EXPECT_EQ(bo.hentThaco(), 19) << raekke;
    EXPECT_TRUE(t.rulledeOejne().empty()) << raekke;
  }
}

TEST(Spiller, LevelFilensTalLaesesSomAtoiOgHalenIgnoreres) {
  Terningmotor motor;
  Opsaetning o(
      "0;0;0;0;\r\n"
      " 100abc;9;9;9;\r\n"
      "300; 1 ;+2;6abc;7;8;\r\n");
  // Fields are read as std::atoi reads them: leading spaces and a '+' are accepted, and trailing
  // letters, a trailing space or a carriage return end the number. Fields after the fourth are
  // ignored. Row 2 reads as one 6-eyed die with a bonus of 2, so 10 + 6 + 2 = 18.
  Spiller bo(motor, "Bo", 1, 20, 1, 10, o.sti);
  EXPECT_EQ(bo.hentErfaringTilNaeste(), 100);
  test::FastTerning t(motor);
  niveauSlag(t, {6});
  test::FangUd ud;
  bo.tildelErf(ud, 100);
  EXPECT_EQ(bo.hentNiveau(), 2);
  EXPECT_EQ(bo.hentMaxLiv(), 18);
  EXPECT_EQ(t.rulledeOejne(), std::deque<int>(4, 6));
}

TEST(Spiller, StoreVaerdierMaettes) {
  Terningmotor motor;
  Opsaetning o("0;0;0;0;\n100;0;0;0;\n300;0;2147483647;0;\n");
  Spiller bo(motor, "Bo", 1, 20, 1, 10, o.sti);
  test::FangUd ud;
  // Row 2's bonus of INT_MAX added to 10 would overflow an int; maximum and current health stop at
  // INT_MAX instead.
  bo.tildelErf(ud, INT_MAX);
  EXPECT_EQ(ud.tag(), "du faar : 2147483647 EP\nTillykke du er steget du er nu niveau 2\n");
  EXPECT_EQ(bo.hentMaxLiv(), INT_MAX);
  EXPECT_EQ(bo.hentLiv(), INT_MAX);
  bo.tildelErf(ud, INT_MAX);
  EXPECT_EQ(bo.hentErfaring(), INT_MAX);
  // Taking INT_MAX from INT_MAX gives 0. Two more steps would reach −2·INT_MAX, which clamps at
  // INT_MIN, and adding INT_MIN there leaves INT_MIN.
  bo.fradelErf(INT_MAX);
  EXPECT_EQ(bo.hentErfaring(), 0);
  bo.fradelErf(INT_MAX);
  bo.fradelErf(INT_MAX);
  EXPECT_EQ(bo.hentErfaring(), INT_MIN);
  bo.tildelErf(ud, INT_MIN);
  EXPECT_EQ(bo.hentErfaring(), INT_MIN);
}

TEST(Spiller, NegativTildelingSkrivesOgTraekkesFra) {
  Terningmotor motor;
  Opsaetning o;
  Spiller bo(motor, "Bo", 1, 20, 1, 10, o.sti);
  test::FangUd ud;
  // A negative grant is printed as given and lowers experience below 0 without touching the level.
  bo.tildelErf(ud, -50);
  EXPECT_EQ(ud.tekst(), "du faar : -50 EP\n");
  EXPECT_EQ(bo.hentErfaring(), -50);
  EXPECT_EQ(bo.hentNiveau(), 1);
}

TEST(Spiller, FradelErfSaenkerIkkeNiveauet) {
  Terningmotor motor;
  Opsaetning o;
  Spiller bo(motor, "Bo", 1, 20, 1, 10, o.sti);
  test::FastTerning t(motor);
  tilNiveau2(bo, t);
  test::FangUd ud;
  // fradelErf prints nothing and never lowers level, thaco or thresholds. After it, a grant of 50
  // leaves experience at 50, short of row 2's 300.
  bo.fradelErf(100);
  EXPECT_EQ(ud.tekst(), "");
  EXPECT_EQ(bo.hentErfaring(), 0);
  EXPECT_EQ(bo.hentNiveau(), 2);
  EXPECT_EQ(bo.hentThaco(), 19);
  EXPECT_EQ(bo.hentErfaringTilSidsteNiveau(), 100);
  EXPECT_EQ(bo.hentErfaringTilNaeste(), 300);
  bo.tildelErf(ud, 50);
  EXPECT_EQ(bo.hentNiveau(), 2);
}

TEST(Spiller, TildelErfVirkerGennemVaesen) {
  Terningmotor motor;
  Opsaetning o;
  Spiller bo(motor, "Bo", 1, 20, 1, 10, o.sti);
  Vaesen& v = bo;
  test::FastTerning t(motor);
  niveauSlag(t, {1, 1});
  test::FangUd ud;
  // The call through a Vaesen reference still produces Spiller's level-up text and the new level.
  v.tildelErf(ud, 100);
  EXPECT_EQ(ud.tekst(), "du faar : 100 EP\nTillykke du er steget du er nu niveau 2\n");
  EXPECT_EQ(bo.hentNiveau(), 2);
}

TEST(Spiller, PlusNiveauHaeverKunNiveauet) {
  Terningmotor motor;
  Opsaetning o;
  Spiller bo(motor, "Bo", 1, 20, 1, 10, o.sti);
  Vaesen& v = bo;
  test::FastTerning t(motor);
  test::FangUd ud;
  // plusNiveau raises only the level number. Thaco, health, output and dice stay untouched, unlike
  // a level-up through tildelErf.
  v.plusNiveau();
  EXPECT_EQ(bo.hentNiveau(), 2);
  EXPECT_EQ(bo.hentThaco(), 20);
  EXPECT_EQ(bo.hentMaxLiv(), 10);
  EXPECT_EQ(ud.tekst(), "");
  EXPECT_TRUE(t.rulledeOejne().empty());
}

// ---- Hit points, courage and damage range ------------------------------------------------------

TEST(Spiller, SetLivKontrollererIkkeMaksimum) {
  Terningmotor motor;
  Opsaetning o;
  Spiller bo(motor, "Bo", 1, 20, 1, 10, o.sti);
  // setLiv stores any value: 50, above the maximum of 10, or −3. The maximum is not changed.
  bo.setLiv(50);
  EXPECT_EQ(bo.hentLiv(), 50);
  bo.setLiv(1);
  EXPECT_EQ(bo.hentLiv(), 1);
  bo.setLiv(-3);
  EXPECT_EQ(bo.hentLiv(), -3);
  EXPECT_EQ(bo.hentMaxLiv(), 10);
}

TEST(Spiller, ModetHarIngenGraenseVedSetMod) {
  Terningmotor motor;
  Opsaetning o;
  Spiller bo(motor, "Bo", 1, 20, 1, 10, o.sti);
  // setMod stores any value as well, above the maximum of 100 or below 0.
  bo.setMod(500);
  EXPECT_EQ(bo.hentMod(), 500);
  bo.setMod(-5);
  EXPECT_EQ(bo.hentMod(), -5);
  EXPECT_EQ(bo.hentMaxMod(), 100);
}

TEST(Spiller, SkadeomraadetKommerFraVaabnet) {
  Terningmotor motor;
  test::FangUd ud;
  Opsaetning o;
  Spiller bo(motor, "Bo", 1, 20, 1, 10, o.sti);
  Rustning brynje("Brynje", "", 3);
  // Armour leaves the unarmed range of 1 to 2. Each weapon used replaces the range with its own,
  // and the last one used decides it.
  bo.brugTing(ud, &brynje);
  EXPECT_EQ(bo.hentMinSkade(), 1);
  EXPECT_EQ(bo.hentMaxSkade(), 2);
  const int oekse[4] = {1, 8, 2, 1};
  Vaaben v(motor, "Oekse", "", oekse);
  bo.brugTing(ud, &v);
  EXPECT_EQ(bo.hentMinSkade(), 1);
  EXPECT_EQ(bo.hentMaxSkade(), 5);
  const int sverd[4] = {2, 6, 1, 0};
  Vaaben s(motor, "Sverd", "", sverd);
  bo.brugTing(ud, &s);
  EXPECT_EQ(bo.hentMinSkade(), 2);
  EXPECT_EQ(bo.hentMaxSkade(), 12);
}

// ---- Resting ------------------------------------------------------------------------------------

TEST(Spiller, HvilMedFare0PaaNiveau1) {
  Terningmotor motor;
  Opsaetning o;
  Spiller bo(motor, "Bo", 1, 20, 1, 10, o.sti);
  bo.setLiv(3);
  test::FastTerning t(motor);
  for (int h = 0; h < 8; ++h) hvileTime(t, 1);
  test::FangUd ud;
  // At danger 0 each of the eight hours throws seven 100-sided dice, 56 in all. Eight hours add
  // 480 minutes and bring health back to 10. false means the rest was not disturbed.
  EXPECT_FALSE(bo.hvil(0));
  EXPECT_EQ(bo.hentTik(), 480);
  EXPECT_EQ(bo.hentLiv(), 10);
  EXPECT_EQ(t.rulledeOejne(), std::deque<int>(56, 100));
  EXPECT_EQ(t.tilbage(), 0u);
  EXPECT_EQ(ud.tekst(), "");
}

TEST(Spiller, HvilMedFare0PaaNiveau2) {
  Terningmotor motor;
  Opsaetning o;
  Spiller bo(motor, "Bo", 1, 20, 1, 10, o.sti);
  test::FastTerning t(motor);
  tilNiveau2(bo, t);
  bo.setLiv(3);
  for (int h = 0; h < 8; ++h) hvileTime(t, 1);
  EXPECT_FALSE(bo.hvil(0));
  EXPECT_EQ(bo.hentTik(), 480);
  EXPECT_EQ(bo.hentLiv(), 22);
  EXPECT_EQ(t.tilbage(), 0u);
}

TEST(Spiller, HvilMedFare100PaaNiveau1) {
  Terningmotor motor;
  Opsaetning o;
  Spiller bo(motor, "Bo", 1, 20, 1, 10, o.sti);
  bo.setLiv(3);
  test::FastTerning t(motor);
  hvileTime(t, 100);
  EXPECT_TRUE(bo.hvil(100));
  // A player of level 1 always completes the rest.
  EXPECT_EQ(bo.hentTik(), 480);
  EXPECT_EQ(bo.hentLiv(), 10);
  // Only one hour's seven throws happen, so throwing stops at the disturbance, yet a level-1
  // player still gets the full 480 minutes and full health.
  EXPECT_EQ(t.rulledeOejne(), std::deque<int>(7, 100));
  EXPECT_EQ(t.tilbage(), 0u);
}

TEST(Spiller, HvilMedFare100PaaNiveau2) {
  Terningmotor motor;
  Opsaetning o;
  Spiller bo(motor, "Bo", 1, 20, 1, 10, o.sti);
  test::FastTerning t(motor);
  tilNiveau2(bo, t);
  bo.setLiv(3);
  hvileTime(t, 100);
  EXPECT_TRUE(bo.hvil(100));
  // At level 2 a disturbance in hour one ends the rest after 60 minutes, with no health back.
  EXPECT_EQ(bo.hentTik(), 60);
  EXPECT_EQ(bo.hentLiv(), 3);
  EXPECT_EQ(t.tilbage(), 0u);
}

TEST(Spiller, ForstyrretHvilITimeTreGiverTreTimerOgIntetLiv) {
  Terningmotor motor;
  Opsaetning o;
  Spiller bo(motor, "Bo", 1, 20, 1, 10, o.sti);
  test::FastTerning t(motor);
  tilNiveau2(bo, t);
  bo.setLiv(3);
  hvileTime(t, 31);
  hvileTime(t, 31);
  hvileTime(t, 30);
  // An hour is disturbed when its counted d100 is at or below the danger. 31 passes twice, then 30
  // stops the rest in hour three: 180 minutes, with health left at 3.
  EXPECT_TRUE(bo.hvil(30));
  EXPECT_EQ(bo.hentTik(), 180);
  EXPECT_EQ(bo.hentLiv(), 3);
  EXPECT_EQ(t.tilbage(), 0u);
}

TEST(Spiller, ForstyrrelseIOttendeTimeErBaadeFuldendtOgForstyrret) {
  Terningmotor motor;
  Opsaetning o;
  Spiller bo(motor, "Bo", 1, 20, 1, 10, o.sti);
  test::FastTerning t(motor);
  tilNiveau2(bo, t);
  bo.setLiv(3);
  for (int h = 0; h < 7; ++h) hvileTime(t, 51);
  hvileTime(t, 50);
  // The eighth hour's 50 disturbs, so the call returns true. All eight hours are done, though, so
  // the clock gains 480 and health reaches 22.
  EXPECT_TRUE(bo.hvil(50));
  EXPECT_EQ(bo.hentTik(), 480);
  EXPECT_EQ(bo.hentLiv(), 22);
  EXPECT_EQ(t.tilbage(), 0u);
}

TEST(Spiller, KunTimensFoersteSlagAfgoerForstyrrelsen) {
  Terningmotor motor;
  Opsaetning o;
  Spiller bo(motor, "Bo", 1, 20, 1, 10, o.sti);
  test::FastTerning t(motor);
  tilNiveau2(bo, t);
  bo.setLiv(3);
  // The counted d100 is 100 every hour; the six discarded 1s would all be below the danger.
  for (int h = 0; h < 8; ++h) hvileTime(t, 100, 1);
  // 100 is above 99 every hour, so nothing disturbs the rest.
  EXPECT_FALSE(bo.hvil(99));
  EXPECT_EQ(bo.hentTik(), 480);
  EXPECT_EQ(bo.hentLiv(), 22);
  EXPECT_EQ(t.tilbage(), 0u);
}

TEST(Spiller, NegativFareForstyrrerAldrig) {
  Terningmotor motor;
  Opsaetning o;
  Spiller bo(motor, "Bo", 1, 20, 1, 10, o.sti);
  test::FastTerning t(motor);
  tilNiveau2(bo, t);
  for (int h = 0; h < 8; ++h) hvileTime(t, 1);
  // No d100 can be at or below −5, so all eight hours pass.
  EXPECT_FALSE(bo.hvil(-5));
  EXPECT_EQ(bo.hentTik(), 480);
}

TEST(Spiller, HvilVirkerGennemVaesenOgLaeggerTilUret) {
  Terningmotor motor;
  Opsaetning o;
  Spiller bo(motor, "Bo", 1, 20, 1, 10, o.sti);
  bo.tik();
  bo.tik();
  Vaesen& v = bo;
  test::FastTerning t(motor);
  for (int h = 0; h < 8; ++h) hvileTime(t, 1);
  EXPECT_FALSE(v.hvil(0));
  // Resting adds 480 to the clock, 2 + 480 = 482, rather than setting it.
  EXPECT_EQ(bo.hentTik(), 482);
}

TEST(Spiller, UretMaettesVedHvil) {
  Terningmotor motor;
  Opsaetning o;
  UrSpiller bo(motor, "Bo", 1, 20, 1, 10, o.sti);
  bo.saetTik(INT_MAX - 100);
  test::FastTerning t(motor);
  for (int h = 0; h < 8; ++h) hvileTime(t, 1);
  bo.hvil(0);
  // INT_MAX − 100 + 480 would overflow, so the clock stops at INT_MAX, and flytTik stops there
  // too.
  EXPECT_EQ(bo.hentTik(), INT_MAX);
  bo.flytTik();
  EXPECT_EQ(bo.hentTik(), INT_MAX);
}

// ---- The clock ----------------------------------------------------------------------------------

TEST(Spiller, TikOgFlytTik) {
  Terningmotor motor;
  Opsaetning o;
  Spiller bo(motor, "Bo", 1, 20, 1, 10, o.sti);
  bo.tik();
  EXPECT_EQ(bo.hentTik(), 1);
  EXPECT_EQ(bo.hentMod(), 75);
  bo.flytTik();
  // tik adds one minute. flytTik adds 19 and lowers courage by one, even below 0, and leaves
  // health alone, so a move takes 20 minutes.
  EXPECT_EQ(bo.hentTik(), 20);
  EXPECT_EQ(bo.hentMod(), 74);
  EXPECT_EQ(bo.hentLiv(), 10);
  bo.setMod(0);
  bo.flytTik();
  EXPECT_EQ(bo.hentMod(), -1);
  EXPECT_EQ(bo.hentTik(), 39);
}

std::string dato(int tik) {
  Terningmotor motor;
  Opsaetning o;
  UrSpiller bo(motor, "Bo", 1, 20, 1, 10, o.sti);
  bo.saetTik(tik);
  test::FangUd ud;
  bo.udsTik(ud);
  return ud.tekst();
}

TEST(Spiller, DatoVedStart) {
  Terningmotor motor;
  Opsaetning o;
  const Spiller bo(motor, "Bo", 1, 20, 1, 10, o.sti);
  test::FangUd ud;
  bo.udsTik(ud);
  // The clock starts at day 1, month 1, year 1312. Minutes and hours are printed without zero
  // padding.
  EXPECT_EQ(ud.tekst(), "Dato: 1/1-1312  klokken er : 0:0");
}

TEST(Spiller, DatoEfterEtTraek) {
  Terningmotor motor;
  Opsaetning o;
  Spiller bo(motor, "Bo", 1, 20, 1, 10, o.sti);
  bo.tik();
  bo.flytTik();
  test::FangUd ud;
  bo.udsTik(ud);
  EXPECT_EQ(ud.tekst(), "Dato: 1/1-1312  klokken er : 0:20");
}

TEST(Spiller, DatoVedGraenserne) {
  // One tick is a minute: 1440 make a day, 43200 a 30-day month and 518400 a 12-month year. 563101
  // = 518400 + 43200 + 1440 + 60 + 1 gives 2/2-1313 1:1. INT_MAX is 4142 years plus 270847
  // minutes, which is 6 months, 8 days and 127 minutes, so 9/7-5454 2:7.
  EXPECT_EQ(dato(59), "Dato: 1/1-1312  klokken er : 0:59");
  EXPECT_EQ(dato(60), "Dato: 1/1-1312  klokken er : 1:0");
  EXPECT_EQ(dato(1439), "Dato: 1/1-1312  klokken er : 23:59");
  EXPECT_EQ(dato(1440), "Dato: 2/1-1312  klokken er : 0:0");
  EXPECT_EQ(dato(1501), "Dato: 2/1-1312  klokken er : 1:1");
  EXPECT_EQ(dato(43199), "Dato: 30/1-1312  klokken er : 23:59");
  EXPECT_EQ(dato(43200), "Dato: 1/2-1312  klokken er : 0:0");
  EXPECT_EQ(dato(518399), "Dato: 30/12-1312  klokken er : 23:59");
  EXPECT_EQ(dato(518400), "Dato: 1/1-1313  klokken er : 0:0");
  EXPECT_EQ(dato(563101), "Dato: 2/2-1313  klokken er : 1:1");
  EXPECT_EQ(dato(INT_MAX), "Dato: 9/7-5454  klokken er : 2:7");
}

std::string summering(int tik) {
  Terningmotor motor;
  Opsaetning o;
  UrSpiller bo(motor, "Bo", 1, 20, 1, 10, o.sti);
  bo.saetTik(tik);
  test::FangUd ud;
  bo.slutUdsTik(ud);
  return ud.tekst();
}

TEST(Spiller, SlutsummeringNaarIngenTidErGaaet) {
  // With no minutes played, the summary is a taunt instead of a sum.
  EXPECT_EQ(summering(0),
            "Hvad sker der. HVORFOR DET.?\n"
            "Muligvis er det fordi du ikke har overlevet til level 2 ???\n"
            "HeHeHeHeHe din nisse, comon man. tag dig sammen!\n");
}

TEST(Spiller, SlutsummeringEntal) {
  // Singular units are min, time, dag, maaned and aar. Every part, the last one included, is
  // followed by a space.
  EXPECT_EQ(summering(1), "Ialt spiller du : 1 min ");
  EXPECT_EQ(summering(60), "Ialt spiller du : 1 time ");
  EXPECT_EQ(summering(61), "Ialt spiller du : 1 time 1 min ");
  EXPECT_EQ(summering(1440), "Ialt spiller du : 1 dag ");
  EXPECT_EQ(summering(43200), "Ialt spiller du : 1 maaned ");
  EXPECT_EQ(summering(518400), "Ialt spiller du : 1 aar ");
  EXPECT_EQ(summering(563101), "Ialt spiller du : 1 aar 1 maaned 1 dag 1 time 1 min ");
}

TEST(Spiller, SlutsummeringFlertal) {
  // Plural units are minuter, timer, dage and maaneder, while aar stays the same. 518399, one
  // minute short of a year, shows every unit below a year at its maximum.
  EXPECT_EQ(summering(2), "Ialt spiller du : 2 minuter ");
  EXPECT_EQ(summering(11), "Ialt spiller du : 11 minuter ");
  EXPECT_EQ(summering(59), "Ialt spiller du : 59 minuter ");
  EXPECT_EQ(summering(120), "Ialt spiller du : 2 timer ");
  EXPECT_EQ(summering(2880), "Ialt spiller du : 2 dage ");
  EXPECT_EQ(summering(86400), "Ialt spiller du : 2 maaneder ");
  EXPECT_EQ(summering(1036800), "Ialt spiller du : 2 aar ");
  EXPECT_EQ(summering(1126202), "Ialt spiller du : 2 aar 2 maaneder 2 dage 2 timer 2 minuter ");
  EXPECT_EQ(summering(518399), "Ialt spiller du : 11 maaneder 29 dage 23 timer 59 minuter ");
}

TEST(Spiller, SlutsummeringSpringerNuldeleOver) {
  // Units that are zero are skipped: 518401 is one year and one minute, with nothing in between.
  EXPECT_EQ(summering(518401), "Ialt spiller du : 1 aar 1 min ");
  EXPECT_EQ(summering(43260), "Ialt spiller du : 1 maaned 1 time ");
  EXPECT_EQ(summering(20), "Ialt spiller du : 20 minuter ");
  EXPECT_EQ(summering(480), "Ialt spiller du : 8 timer ");
}

TEST(Spiller, SlutsummeringEfterEtTraekOgEnHvil) {
  Terningmotor motor;
  Opsaetning o;
  Spiller bo(motor, "Bo", 1, 20, 1, 10, o.sti);
  bo.tik();
  bo.flytTik();
  test::FastTerning t(motor);
  for (int h = 0; h < 8; ++h) hvileTime(t, 1);
  bo.hvil(0);
  test::FangUd ud;
  bo.slutUdsTik(ud);
  // A move's 20 minutes plus a rest's 480 make 500, which is 8 hours and 20 minutes.
  EXPECT_EQ(ud.tekst(), "Ialt spiller du : 8 timer 20 minuter ");
}

}  // namespace
