/*
 * Checks the world's clock and its rest. Each tik at a level above 1 counts the spawn control
 * down. When the count runs out, a copy of a monster drawn from the level window goes into the
 * first neighbour of the current room, and heaven is skipped. A disturbed rest draws from the same
 * window into the current room. Each test builds a world from text through bygVerden, queues die
 * results with FastTerning, and reads room contents back as "id:text;" strings in the world's room
 * order.
 */
#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "Felt.h"
#include "Hjaelp.h"
#include "Vaesen.h"
#include "Verden.h"
#include "Verdensbygger.h"

namespace {

using test::bygVerden;
using test::monsterLinje;
using test::Optager;
using test::rumLinje;
using test::Verdensfiler;

// Start room 2 leads nord to 3 and ost to 4; room 4 comes first in the file. The catalogue
// is out of level order: A -2, B 2, C 0, D -1, E 1, F 5, G 3, H 4.
Verdensfiler urverden() {
  Verdensfiler f;
  // Room 1 has no exits and no room leads to it, so it never receives a monster. Rooms 3 and 4
  // lead back to 2 by syd and vest.
  f.verden = rumLinje(1) + rumLinje(2, {3, 4}) + rumLinje(4, {0, 0, 0, 2}) + rumLinje(3, {0, 0, 2});
  f.monstre = monsterLinje(31, "A", -2) + monsterLinje(32, "B", 2) + monsterLinje(33, "C", 0) +
              monsterLinje(34, "D", -1) + monsterLinje(35, "E", 1) + monsterLinje(36, "F", 5) +
              monsterLinje(37, "G", 3) + monsterLinje(38, "H", 4);
  return f;
}

// Lists a room's creatures as udsVaesen prints them, so an empty room gives an empty string.
std::string monstreI(const Felt* f) {
  test::FangUd ud;
  f->udsVaesen(ud);
  return ud.tekst();
}

// Walks the rooms by index, which is file order 1, 2, 4, 3 rather than id order, so every expected
// string follows that order.
std::string monstreIVerden(const Verden& v) {
  std::string alle;
  for (std::size_t i = 0; i < v.rum().stoerrelse(); ++i) {
    alle += std::to_string(v.rum().id(i)) + ":" + monstreI(v.rum()[i]) + ";";
  }
  return alle;
}

const std::string kIngenMonstre = "1:;2:;4:;3:;";

TEST(Verdensur, PaaNiveau1StaarNedtaellingenStille) {
  Terningmotor motor;
  const auto b = bygVerden(motor, urverden());
  Verden& v = *b.verden;
  test::FastTerning ingenSlag(motor);
  test::FangUd ud;
  // 8640 ticks at level 1 leave the counter at its starting 2880. One tick at level 3 moves it,
  // and levels 1, 0 and -5 then hold it at 2879.
  for (int i = 0; i < 3 * 2880; ++i) v.tik(1);
  EXPECT_EQ(v.hentSpawnkontrol(), 2880);
  v.tik(3);
  for (int niveau : {1, 0, -5}) v.tik(niveau);
  EXPECT_EQ(v.hentSpawnkontrol(), 2879);
  EXPECT_EQ(monstreIVerden(v), kIngenMonstre);
  EXPECT_EQ(ud.tekst(), "");
}

TEST(Verdensur, Hvert2880TikKommerEtMonsterIDetFoersteNaborum) {
  Terningmotor motor;
  const auto b = bygVerden(motor, urverden());
  Verden& v = *b.verden;
  test::FastTerning terning(motor);
  test::FangUd ud;
  // 2879 ticks bring the counter from 2880 down to 1, so the next tick draws.
  for (int i = 0; i < 2879; ++i) v.tik(2);
  EXPECT_EQ(v.hentSpawnkontrol(), 1);
  EXPECT_EQ(monstreIVerden(v), kIngenMonstre);

  // Level 2 draws among the levels -1 to 1: C, D and E, in catalogue order.
  terning.tilfoej(2);
  v.tik(2);
  // The draw is over three monsters, so the die has three faces, and the queued 2 picks D, the
  // second of them.
  EXPECT_EQ(terning.rulledeOejne(), std::deque<int>{3});
  EXPECT_EQ(v.hentSpawnkontrol(), 2880);
  // Nord comes before ost, whatever the order of the file.
  EXPECT_EQ(monstreIVerden(v), "1:;2:;4:;3:\nMonstre  : | D;");

  for (int i = 0; i < 2879; ++i) v.tik(2);
  EXPECT_EQ(monstreIVerden(v), "1:;2:;4:;3:\nMonstre  : | D;");
  // The second draw picks E with 3 and adds it to room 3 beside D, so earlier spawns stay where
  // they are.
  terning.tilfoej(3);
  v.tik(2);
  EXPECT_EQ(monstreIVerden(v), "1:;2:;4:;3:\nMonstre  : | D | E;");
  EXPECT_EQ(ud.tekst(), "");
}

TEST(Verdensur, SpawnNaerSpillerensNuvaerendeRum) {
  Terningmotor motor;
  test::FangUd ud;
  const auto b = bygVerden(motor, urverden());
  Verden& v = *b.verden;
  // From room 4 the only exit is vest to 2, so the spawn lands in room 2 rather than near the
  // start room.
  v.flyt(ud, "ost");
  ASSERT_EQ(v.aktuelleFelt(), v.rum().find(4));
  test::FastTerning terning(motor, {1});
  for (int i = 0; i < 2880; ++i) v.tik(2);
  EXPECT_EQ(monstreIVerden(v), "1:;2:\nMonstre  : | C;4:;3:;");
}

TEST(Verdensur, IntetMonsterIVinduetEllerIntetNaborumPlacererIntet) {
  Terningmotor motor;
  {
    // Level 9 draws among the levels 6 to 8, and the catalogue has none.
    const auto b = bygVerden(motor, urverden());
    test::FastTerning ingenSlag(motor);
    // With no candidate no die is rolled, yet the counter still resets to 2880.
    for (int i = 0; i < 2880; ++i) b.verden->tik(9);
    EXPECT_EQ(b.verden->hentSpawnkontrol(), 2880);
    EXPECT_EQ(monstreIVerden(*b.verden), kIngenMonstre);
  }
  {
    Verdensfiler f = urverden();
    // Start room 2 has no exits, and room 3 leads to it but not back, so room 2 has no neighbour.
    f.verden = rumLinje(1) + rumLinje(2) + rumLinje(3, {2});
    const auto b = bygVerden(motor, f);
    test::FastTerning terning(motor, {1});
    test::FangUd ud;
    for (int i = 0; i < 2880; ++i) b.verden->tik(2);
    EXPECT_EQ(b.verden->hentSpawnkontrol(), 2880);
    EXPECT_EQ(monstreIVerden(*b.verden), "1:;2:;3:;");
    EXPECT_EQ(ud.tekst(), "");
  }
}

// Heaven (3000) lies nord of the start room 2, so it comes first in the search; room 4 lies ost.
Verdensfiler verdenMedHimmelNord() {
  Verdensfiler f = urverden();
  f.verden = rumLinje(Verden::kHimmelId, {0, 0, 2}) + rumLinje(2, {Verden::kHimmelId, 4}) +
             rumLinje(4, {0, 0, 0, 2});
  return f;
}

TEST(Verdensur, HimlenSpringesOverNaarUretPlacererEtMonster) {
  Terningmotor motor;
  const struct {
    const char* navn;
    std::string verden;
    std::string efter;
  } tilfaelde[] = {
      {"det naeste rum faar monstret", verdenMedHimmelNord().verden,
       "3000:;2:;4:\nMonstre  : | C;"},
      {"kun himlen naer: intet placeres",
       rumLinje(Verden::kHimmelId, {0, 0, 2}) + rumLinje(2, {Verden::kHimmelId}), "3000:;2:;"},
  };
  for (const auto& t : tilfaelde) {
    SCOPED_TRACE(t.navn);
    Verdensfiler f = urverden();
    f.verden = t.verden;
    const auto b = bygVerden(motor, f);
    test::FastTerning terning(motor, {1});
    test::FangUd ud;
    for (int i = 0; i < 2880; ++i) b.verden->tik(2);
    // In both cases the three-faced die is rolled, even when no room takes the monster.
    EXPECT_EQ(terning.rulledeOejne(), std::deque<int>{3});
    EXPECT_EQ(monstreIVerden(*b.verden), t.efter);
    EXPECT_EQ(ud.tekst(), "");
  }
}

TEST(Verdensur, SpawnetMonsterErEnKopiMedEgneLivspoint) {
  Terningmotor motor;
  Verdensfiler f = urverden();
  // One hit die; rolled 4 while loading.
  f.monstre = "33;C;7;0;1;2;19;1;0;0;10;1;4;0;\n";
  // Loading the catalogue's C uses the 4, giving it 6 hit points.
  test::FastTerning terning(motor, {4});
  const auto b = bygVerden(motor, f);
  Verden& v = *b.verden;
  Vaesen* skabelon = v.monstre().find(33);
  ASSERT_EQ(skabelon->hentLiv(), 6);

  terning.tilfoej(1);  // the choice among one monster
  terning.tilfoej(7);  // the copy's hit die
  // Level 2's window holds only C, so 1 picks it. The copy then rolls 7 and gets 9 hit points
  // instead of the template's 6.
  for (int i = 0; i < 2880; ++i) v.tik(2);
  Vaesen* kopi = v.rum().find(3)->findVaesen("C");
  ASSERT_NE(kopi, skabelon);
  EXPECT_EQ(kopi->hentLiv(), 9);
  // Hurting the copy leaves the template's life and maximum untouched, and the catalogue still
  // holds just one monster.
  kopi->plusLiv(-8);
  EXPECT_EQ(skabelon->hentLiv(), 6);
  EXPECT_EQ(skabelon->hentMaxLiv(), 6);
  EXPECT_EQ(v.monstre().stoerrelse(), 1u);
}

TEST(VerdenHvil, ForstyrretHvilHenterEtMonsterFraNiveauvinduet) {
  Terningmotor motor;
  const struct {
    int niveau;
    int slag;
    int oejne;
    const char* art;
  } tilfaelde[] = {
      {2, 1, 3, "C"}, {2, 2, 3, "D"}, {2, 3, 3, "E"}, {3, 1, 3, "B"}, {3, 2, 3, "C"},
      {5, 1, 3, "B"}, {5, 2, 3, "G"}, {5, 3, 3, "H"}, {7, 1, 2, "F"}, {7, 2, 2, "H"},
  };
  // The window runs from level minus 3 to level minus 1 in catalogue order. Level 3 gives B, C, E;
  // level 5 gives B, G, H; level 7 gives F, H on a two-faced die. The monster lands in start room
  // 2.
  for (const auto& t : tilfaelde) {
    const auto b = bygVerden(motor, urverden());
    Verden& v = *b.verden;
    Optager spiller(motor, t.niveau, true);
    test::FastTerning terning(motor, {t.slag});
    test::FangUd ud;
    SCOPED_TRACE("niveau " + std::to_string(t.niveau) + ", slag " + std::to_string(t.slag));
    EXPECT_TRUE(forloeb::straks(v.hvil(ud, &spiller)));
    EXPECT_EQ(terning.rulledeOejne(), std::deque<int>{t.oejne});
    EXPECT_EQ(ud.tekst(), "");
    EXPECT_EQ(monstreIVerden(v), std::string("1:;2:\nMonstre  : | ") + t.art + ";4:;3:;");
    // The player is asked to rest exactly once, with danger 1.
    EXPECT_EQ(spiller.farer, std::vector<int>{1});
  }
}

TEST(VerdenHvil, UforstyrretHvilBeskyttetNiveau1OgTomtVindueGiverIntet) {
  Terningmotor motor;
  const struct {
    int niveau;
    bool forstyrres;
    std::string tekst;
  } tilfaelde[] = {
      {1, false, ""}, {2, false, ""}, {5, false, ""}, {1, true, "du er beskyttet af guderne\n"},
      {9, true, ""},
  };
  // Undisturbed rests place nothing. A disturbed rest at level 1 prints the protection line
  // instead, and at level 9 the empty window places nothing and prints nothing. Every case still
  // asks the player once.
  for (const auto& t : tilfaelde) {
    const auto b = bygVerden(motor, urverden());
    Verden& v = *b.verden;
    Optager spiller(motor, t.niveau, t.forstyrres);
    test::FastTerning ingenSlag(motor);
    test::FangUd ud;
    SCOPED_TRACE("niveau " + std::to_string(t.niveau));
    EXPECT_FALSE(forloeb::straks(v.hvil(ud, &spiller)));
    EXPECT_EQ(ud.tekst(), t.tekst);
    EXPECT_EQ(monstreIVerden(v), kIngenMonstre);
    EXPECT_EQ(spiller.farer.size(), 1u);
  }
}

TEST(VerdenHvil, ForstyrretHvilIHimlenHenterIntetMonster) {
  Terningmotor motor;
  test::FangUd ud;
  const auto b = bygVerden(motor, verdenMedHimmelNord());
  Verden& v = *b.verden;
  // Nord from room 2 leads into heaven.
  v.flyt(ud, "nord");
  ASSERT_EQ(v.aktuelleFelt(), v.himlen());
  Optager spiller(motor, 2, true);
  test::FastTerning terning(motor, {1});
  // Even a disturbed rest places nothing in heaven, though the player is still asked.
  EXPECT_FALSE(forloeb::straks(v.hvil(ud, &spiller)));
  EXPECT_EQ(monstreIVerden(v), "3000:;2:;4:;");
  EXPECT_EQ(spiller.farer.size(), 1u);
}

TEST(VerdenHvil, AfslaaetHvilHenterIntet) {
  Terningmotor motor;
  Verdensfiler f = urverden();
  f.mlink = "33;3;\n33;4;\n";
  const auto b = bygVerden(motor, f);
  Verden& v = *b.verden;
  Optager spiller(motor, 3, true);
  test::FastTerning ingenSlag(motor);
  // With nej as the input, the player's hvil is never called and the start room stays empty.
  test::FangUd ud("nej\n");
  EXPECT_FALSE(forloeb::straks(v.hvil(ud, &spiller)));
  EXPECT_TRUE(spiller.farer.empty());
  EXPECT_EQ(monstreI(v.aktuelleFelt()), "");
}

}  // namespace
