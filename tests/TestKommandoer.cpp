// The table of commands: every word and spelling in it reaches its own command, only as typed; and
// the help screens and the suggestions follow the table, so a command added to it is shown and
// suggested with no other change.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "Hjaelp.h"
#include "Kommandoer.h"
#include "Spiller.h"
#include "Spilloekke.h"
#include "Terning.h"
#include "Verden.h"
#include "Verdensbygger.h"
#include "gem/Gemning.h"
#include "raad/Mening.h"
#include "raad/Raadgiver.h"

namespace {

using kommandoer::Kommando;

// Every word the table takes for a command.
std::vector<std::string> stavemaader(const Kommando& k) {
  std::vector<std::string> ord = {std::string(k.ord)};
  ord.insert(ord.end(), k.andreStavemaader.begin(), k.andreStavemaader.end());
  return ord;
}

bool erEtOrdITabellen(const std::string& ord) {
  for (const Kommando& k : kommandoer::tabel()) {
    const std::vector<std::string> alle = stavemaader(k);
    if (std::ranges::find(alle, ord) != alle.end()) return true;
  }
  return false;
}

// What the old line reader must not take for `ord`: in capitals, cut short, one letter longer.
std::vector<std::string> naestenOrd(const std::string& ord) {
  std::string store = ord;
  for (char& c : store) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return {store, ord.substr(0, ord.size() - 1), ord + ord.back(), ord + "x"};
}

TEST(Kommandotabel, HverStavemaadeFinderSinKommandoOgKunDen) {
  for (const Kommando& k : kommandoer::tabel()) {
    for (const std::string& ord : stavemaader(k)) {
      EXPECT_EQ(kommandoer::find(ord, true), &k) << ord;
      EXPECT_EQ(kommandoer::find(ord, false), k.kraeverGemmer ? nullptr : &k) << ord;
      for (const std::string& naesten : naestenOrd(ord)) {
        if (erEtOrdITabellen(naesten)) continue;
        EXPECT_EQ(kommandoer::find(naesten, true), nullptr) << naesten;
      }
    }
  }
}

TEST(Kommandotabel, HvertOrdNaevnerSinHandling) {
  for (const Kommando& k : kommandoer::tabel()) EXPECT_EQ(kommandoer::ordFor(k.handling), k.ord);
}

// A world of two rooms: the start (2) holds a stone and a person; nord (3) a worm.
test::Verdensfiler lilleVerden() {
  test::Verdensfiler f;
  f.verden = test::rumLinje(1) + test::rumLinje(2, {3}) + test::rumLinje(3, {0, 0, 2});
  f.monstre = test::monsterLinje(31, "orm", 1, 1000);
  f.mlink = "31;3;\n";
  f.ting = "1;Sten;En graa sten;2;\n";
  f.npcer = test::npcLinje("Jens", 2, 31, 3);
  return f;
}

// Everything a game watched by a player writes for `linjer`, its saves in a folder of its own or,
// without `medGemmer`, none kept; the player's state shows in the information screen after the
// line.
std::string spillet(const std::string& linjer, bool medGemmer = true) {
  Terningmotor motor(7);
  const test::TempMappe mappe;
  test::ByggetVerden v = test::bygVerden(motor, lilleVerden());
  Spiller spiller(motor, "Bo", 2, 20, 1, 10,
                  mappe.skriv("level.csv", "0;0;0;0;\n100;0;50;0;\n1000;0;0;0;\n"));
  gem::Gemmer gemmer(*v.verden, gem::Verdensdigest{std::string(64, 'a')}, mappe.sti() / "gem");
  test::FangUd ud(linjer + "\nstat\n", true);
  forloeb::straks(Spilloekke(ud, v.verden.get(), &spiller, medGemmer ? &gemmer : nullptr).spil());
  return ud.tekst();
}

// Each word of the table, and each other spelling of it, carries out the same command as the
// word, and that command does something: the game reads differently than after a word it does not
// know.
TEST(Kommandotabel, HvertOrdKoererSinKommando) {
  const std::string ukendt = spillet("xyzzy Sten");
  for (const Kommando& k : kommandoer::tabel()) {
    const std::string med = spillet(std::string(k.ord) + " Sten");
    EXPECT_NE(med, ukendt) << k.ord;
    for (const std::string& anden : stavemaader(k))
      EXPECT_EQ(spillet(anden + " Sten"), med) << anden;
  }
}

// A game that keeps no saves has no words for them: each reads as a word the game does not know,
// and the game goes on to the line after it.
TEST(Kommandotabel, UdenGemteSpilErGemmeordeneUkendte) {
  for (const char* linje : {"gem", "gem a", "hent", "hent a", "gemte"}) {
    const std::string ud = spillet(linje, false);
    EXPECT_NE(ud.find("Ukendt ord; skriv hjaelp for at se alle kommandoer.\n"), std::string::npos)
        << linje << ":\n"
        << ud;
    EXPECT_NE(ud.find("Navn       : Bo\n"), std::string::npos) << linje;
  }
}

// A person's name misspelt after a command is suggested after the same command.
TEST(Kommandotabel, EnFejlstavetPersonForeslaasEfterSammeKommando) {
  for (const std::string kommando : {"tal", "find"}) {
    const std::string ud = spillet(kommando + " Jnes");
    EXPECT_NE(ud.find("Mente du: " + kommando + " Jens?\n"), std::string::npos) << ud;
  }
}

// The game's commands and one more, "kast", which throws an item.
std::vector<Kommando> medKast() {
  std::vector<Kommando> t(kommandoer::tabel().begin(), kommandoer::tabel().end());
  t.push_back({.ord = "kast",
               .verber = {"smid"},
               .tager = kommandoer::Tager::udstyr,
               .handling = &Spilloekke::brug,
               .hjaelpeboks = {"* kast <Ting>  kaster en ting."},
               .hjaelpelinje = "kast <ting>    kast en ting",
               .hjaelpeplads = 2});
  return t;
}

TEST(Kommandotabel, EnNyKommandoStaarIBeggeHjaelpeskaerme) {
  const std::vector<Kommando> t = medKast();
  const std::vector<std::string> boks = kommandoer::hjaelpeboks(t);
  const std::vector<std::string> spilletsBoks = kommandoer::hjaelpeboks();
  ASSERT_EQ(boks.size(), spilletsBoks.size() + 2);
  // Set apart from the last command by an empty row, above the frame's foot.
  EXPECT_EQ(boks[boks.size() - 2], "* kast <Ting>  kaster en ting.");
  EXPECT_EQ(boks[boks.size() - 3], boks[2].substr(0, 1) + std::string(77, ' ') + "*");
  EXPECT_EQ(boks.back(), spilletsBoks.back());

  const std::vector<std::string_view> linjer = kommandoer::hjaelpelinjer(t);
  const std::vector<std::string_view> spillets = kommandoer::hjaelpelinjer();
  ASSERT_EQ(linjer.size(), spillets.size() + 1);
  // Its place is the second; the rows of the same place keep the table's order.
  EXPECT_EQ(linjer[0], spillets[0]);
  EXPECT_EQ(linjer[1], spillets[1]);
  EXPECT_EQ(linjer[2], "kast <ting>    kast en ting");
  EXPECT_EQ(linjer[3], spillets[2]);

  test::FangUd ud("", true);
  raad::Raadgiver(ud, t).alleKommandoer();
  EXPECT_NE(ud.tekst().find("\nkast <ting>    kast en ting\n"), std::string::npos) << ud.tekst();
}

TEST(Kommandotabel, EnNyKommandoForeslaas) {
  const std::vector<Kommando> t = medKast();
  const raad::Navne navne{{"nord"}, {"Jens"}, {"Jens"}, {"orm"}, {"Sten"}, {"Sv\xe6rd"}};
  // Misspelt, alone: the command with what it takes and an example of it here.
  EXPECT_EQ(raad::ment("kats", "<", navne, t), "kast <ting>: kast Sv\xe6rd");
  EXPECT_EQ(raad::ment("kats", "<", navne), std::nullopt);
  // Its verb, with an item spelt another way.
  EXPECT_EQ(raad::ment("smid", "svaerd", navne, t), "kast Sv\xe6rd");
  EXPECT_EQ(raad::ment("smid", "svaerd", navne), std::nullopt);

  // A name not found after it shows how it is used.
  test::FangUd ud("", true);
  Terningmotor motor;
  const test::ByggetVerden v = test::bygVerden(motor, lilleVerden());
  raad::Raadgiver(ud, t).tingIkkeFundet("kast", "<", *v.verden->aktuelleFelt());
  EXPECT_EQ(ud.tekst(), "kast <ting>    kast en ting\n");
}

// A word that means several commands means most the one that lists it first, wherever in the
// table that command stands: here "ransag", after "se", for a monster it is said of.
TEST(Kommandotabel, EtVerbumMenerMestKommandoenDerNaevnerDetFoerst) {
  std::vector<Kommando> t(kommandoer::tabel().begin(), kommandoer::tabel().end());
  t.push_back({.ord = "ransag",
               .verber = {"undersoeg"},
               .tager = kommandoer::Tager::monster,
               .handling = &Spilloekke::se});
  const raad::Navne navne{{"nord"}, {"Jens"}, {"Jens"}, {"orm"}, {"Sten"}, {"Sv\xe6rd"}};
  EXPECT_EQ(raad::ment("undersoeg", "orm", navne, t), "ransag orm");
  EXPECT_EQ(raad::ment("undersoeg", "orm", navne), "se orm");
}

}  // namespace
