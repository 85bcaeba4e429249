// Persons. Three messages by the state of the watched monster and of the reward; the
// reward is given once per copy of a person, through the speaker's virtual tildelErf.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Hjaelp.h"
#include "Npc.h"
#include "Spiller.h"
#include "Vaesen.h"

namespace {

// A creature that records every award of experience it is given.
class Lytter : public Vaesen {
 public:
  explicit Lytter(Terningmotor& motor) : Vaesen(motor, "Lytter", 1, 0, 10, 20, 1, 10, 0, 1, 2) {}
  // Records the amount instead of awarding it and writes nothing, so tal's output holds only the
  // person's message.
  void tildelErf(fortaeller::Fortaeller&, int i) override { tildelinger.push_back(i); }
  std::vector<int> tildelinger;
};

// The person most tests use: its messages while the monster lives, on the reward and afterwards,
// then a description, and the reward's experience, 50 unless given.
Npc ole(int ep = 50) {
  return Npc("Gamle Ole", "Ulven er her stadig!", "Tak, her er din loen.", "Hej igen.",
             "en gammel mand", ep);
}

// Passes the speaker and whether the watched monster still exists, and returns only what that one
// call wrote.
std::string tal(Npc& npc, Vaesen* sp, bool eksisterer) {
  test::FangUd ud;
  npc.tal(ud, sp, eksisterer);
  return ud.tekst();
}

TEST(Npc, HarSitNavn) {
  EXPECT_EQ(ole().hentNavn(), "Gamle Ole");
  // A person with every field empty keeps its empty name.
  EXPECT_EQ(Npc("", "", "", "", "", 0).hentNavn(), "");
}

TEST(Npc, SvaretErLinjeskiftNavnKolonOgBeskedUdenLinjeskiftEfter) {
  Terningmotor motor;
  Npc n("N", "M", "M2", "M3", "beskrivelse", 0);
  Lytter sp(motor);
  // The reply starts with a newline and "name: " and ends with no newline of its own.
  EXPECT_EQ(tal(n, &sp, true), "\nN: M");
}

TEST(Npc, MensMonstretErDerSigesBesked1OgIntetGives) {
  Terningmotor motor;
  Npc n = ole();
  Lytter sp(motor);
  EXPECT_EQ(tal(n, &sp, true), "\nGamle Ole: Ulven er her stadig!");
  EXPECT_EQ(tal(n, &sp, true), "\nGamle Ole: Ulven er her stadig!");
  // Asking twice while the monster lives gives nothing either time.
  EXPECT_TRUE(sp.tildelinger.empty());
}

TEST(Npc, FoersteGangEfterDrabetBesked2OgBeloenning) {
  Terningmotor motor;
  Npc n = ole();
  Lytter sp(motor);
  tal(n, &sp, true);
  // The first talk after the monster is gone gives the second message and awards 50 once; every
  // later talk gives the third message and no more experience.
  EXPECT_EQ(tal(n, &sp, false), "\nGamle Ole: Tak, her er din loen.");
  EXPECT_EQ(sp.tildelinger, (std::vector<int>{50}));
  EXPECT_EQ(tal(n, &sp, false), "\nGamle Ole: Hej igen.");
  EXPECT_EQ(tal(n, &sp, false), "\nGamle Ole: Hej igen.");
  EXPECT_EQ(sp.tildelinger, (std::vector<int>{50}));
}

// Once given, the reward stays given: a returning monster brings the first message back, and when
// it is gone again the person says the third message and awards nothing.
TEST(Npc, MonsterDerKommerTilbageGiverBesked1OgIngenNyBeloenning) {
  Terningmotor motor;
  Npc n = ole();
  Lytter sp(motor);
  EXPECT_EQ(tal(n, &sp, true), "\nGamle Ole: Ulven er her stadig!");
  EXPECT_EQ(tal(n, &sp, false), "\nGamle Ole: Tak, her er din loen.");
  EXPECT_EQ(tal(n, &sp, true), "\nGamle Ole: Ulven er her stadig!");
  EXPECT_EQ(tal(n, &sp, true), "\nGamle Ole: Ulven er her stadig!");
  EXPECT_EQ(tal(n, &sp, false), "\nGamle Ole: Hej igen.");
  EXPECT_EQ(sp.tildelinger, (std::vector<int>{50}));
}

// With the monster gone from the very first talk, the reward comes at once; no earlier talk is
// needed.
TEST(Npc, MonsterDerAldrigVarDerGiverBeloenningVedFoersteSamtale) {
  Terningmotor motor;
  Npc n = ole();
  Lytter sp(motor);
  EXPECT_EQ(tal(n, &sp, false), "\nGamle Ole: Tak, her er din loen.");
  EXPECT_EQ(sp.tildelinger, (std::vector<int>{50}));
}

// An award of 0 is still made and still marks the person as rewarded.
TEST(Npc, Ep0GiverBesked2Og0PointOgTaellerSomBeloennet) {
  Terningmotor motor;
  Npc n = ole(0);
  Lytter sp(motor);
  EXPECT_EQ(tal(n, &sp, false), "\nGamle Ole: Tak, her er din loen.");
  EXPECT_EQ(sp.tildelinger, (std::vector<int>{0}));
  EXPECT_EQ(tal(n, &sp, false), "\nGamle Ole: Hej igen.");
  EXPECT_EQ(sp.tildelinger, (std::vector<int>{0}));
}

// The reward goes to the first speaker after the kill, a; b, who talks next, gets nothing.
TEST(Npc, BeloenningenGaarTilDenDerTalerSidst) {
  Terningmotor motor;
  Npc n = ole();
  Lytter a(motor);
  Lytter b(motor);
  tal(n, &a, false);
  tal(n, &b, false);
  EXPECT_EQ(a.tildelinger, (std::vector<int>{50}));
  EXPECT_TRUE(b.tildelinger.empty());
}

// Each copy keeps its own rewarded state: two copies of an unrewarded person both pay, so one
// speaker receives 50 twice.
TEST(Npc, KopierBeloennerHverForSig) {
  Terningmotor motor;
  const Npc katalog = ole();
  Npc i_rum1(katalog);
  Npc i_rum2(katalog);
  Lytter sp(motor);
  EXPECT_EQ(tal(i_rum1, &sp, false), "\nGamle Ole: Tak, her er din loen.");
  EXPECT_EQ(tal(i_rum2, &sp, false), "\nGamle Ole: Tak, her er din loen.");
  EXPECT_EQ(tal(i_rum1, &sp, false), "\nGamle Ole: Hej igen.");
  EXPECT_EQ(tal(i_rum2, &sp, false), "\nGamle Ole: Hej igen.");
  EXPECT_EQ(sp.tildelinger, (std::vector<int>{50, 50}));
  EXPECT_EQ(i_rum1.hentNavn(), "Gamle Ole");
}

// A copy made after the reward is already rewarded, yet still gives the first message while the
// monster exists.
TEST(Npc, KopiAfEnBeloennetPersonErOgsaaBeloennet) {
  Terningmotor motor;
  Npc n = ole();
  Lytter sp(motor);
  tal(n, &sp, false);
  Npc kopi(n);
  EXPECT_EQ(tal(kopi, &sp, false), "\nGamle Ole: Hej igen.");
  EXPECT_EQ(tal(kopi, &sp, true), "\nGamle Ole: Ulven er her stadig!");
  EXPECT_EQ(sp.tildelinger, (std::vector<int>{50}));
}

// Even when the speaker is a plain Vaesen, the person counts as rewarded, so the second talk gives
// the third message.
TEST(Npc, EnVaesensGrundversionAfTildelErfGoerIntetMenPersonenErBeloennet) {
  Terningmotor motor;
  Npc n = ole();
  Vaesen ulv(motor, "Ulv", 1, 0, 10, 20, 1, 10, 0, 1, 2);
  EXPECT_EQ(tal(n, &ulv, false), "\nGamle Ole: Tak, her er din loen.");
  EXPECT_EQ(tal(n, &ulv, false), "\nGamle Ole: Hej igen.");
}

TEST(Npc, SpillerenFaarErfaringenEfterBeskeden) {
  Terningmotor motor;
  test::TempMappe mappe;
  const auto sti = mappe.skriv("level.csv", "0;0;0;0;\n1000;0;0;0;\n2000;0;0;0;\n");
  Spiller bo(motor, "Bo", 1, 20, 1, 10, sti);
  Npc n = ole();
  // A real Spiller writes its own line straight after the message, with no separator, and adds the
  // 50; level.csv's next threshold is 1000, so no level-up text follows.
  EXPECT_EQ(tal(n, &bo, false), "\nGamle Ole: Tak, her er din loen.du faar : 50 EP\n");
  EXPECT_EQ(bo.hentErfaring(), 50);
  EXPECT_EQ(tal(n, &bo, false), "\nGamle Ole: Hej igen.");
  EXPECT_EQ(bo.hentErfaring(), 50);
}

TEST(Npc, BeloenningenKanGiveSpillerenEtNiveau) {
  Terningmotor motor;
  test::TempMappe mappe;
  const auto sti = mappe.skriv("level.csv", "0;0;0;0;\n100;0;0;0;\n300;1;2;6;\n");
  Spiller bo(motor, "Bo", 1, 20, 1, 10, sti);
  Npc n("Vise Vera", "Dragen lever.", "Du er modig!", "Gaa i fred.", "", 100);
  test::FastTerning t(motor, {1, 1, 1, 4});
  // 100 EP reaches the second row's threshold of 100, so the award also raises the level and
  // prints the congratulation; all four fixed rolls are used.
  EXPECT_EQ(tal(n, &bo, false),
            "\nVise Vera: Du er modig!du faar : 100 EP\n"
            "Tillykke du er steget du er nu niveau 2\n");
  EXPECT_EQ(bo.hentNiveau(), 2);
  EXPECT_EQ(bo.hentMaxLiv(), 16);
  EXPECT_EQ(t.tilbage(), 0u);
}

TEST(Npc, NegativErfaringGivesOgsaa) {
  Terningmotor motor;
  test::TempMappe mappe;
  const auto sti = mappe.skriv("level.csv", "0;0;0;0;\n100;0;0;0;\n");
  Spiller bo(motor, "Bo", 1, 20, 1, 10, sti);
  Npc n = ole(-10);
  // A negative award passes through unchanged and leaves the experience below zero.
  EXPECT_EQ(tal(n, &bo, false), "\nGamle Ole: Tak, her er din loen.du faar : -10 EP\n");
  EXPECT_EQ(bo.hentErfaring(), -10);
}

TEST(Npc, BeskederSkrivesByteForByte) {
  Terningmotor motor;
  const std::string m1 = "  Der er en \xf8gle i \345en!  ";
  const std::string m2 = "linje et\nlinje to";
  Npc n("S\xf8ren", m1, m2, "", "", 5);
  Lytter sp(motor);
  // Messages print byte for byte: blanks at both ends, single bytes above 127 and an embedded
  // newline survive, and an empty third message leaves only the name and colon.
  EXPECT_EQ(tal(n, &sp, true), "\nS\xf8ren: " + m1);
  EXPECT_EQ(tal(n, &sp, false), "\nS\xf8ren: " + m2);
  EXPECT_EQ(tal(n, &sp, false), "\nS\xf8ren: ");
}

}  // namespace
