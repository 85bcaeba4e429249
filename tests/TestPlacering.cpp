/*
 * Builds small worlds from file text with test::bygVerden and checks how the weapon, armour,
 * shield and monster catalogues are read and how the link files place items, monsters and persons
 * in rooms. Each test fills the fields of a Verdensfiler, picks a section of the loader's output
 * with test::afsnit, and inspects rooms through their printed lists or by find. The loader prints
 * one dot per line handled, followed by a message when a line cannot be placed. Equipment and
 * template monsters in rooms are checked against the catalogues' own objects or their copies.
 */
#include <gtest/gtest.h>

#include <string>

#include "Besked.h"
#include "Felt.h"
#include "Hjaelp.h"
#include "Npc.h"
#include "Ting.h"
#include "Vaesen.h"
#include "Verden.h"
#include "Verdensbygger.h"

namespace {

using test::afsnit;
using test::bygVerden;
using test::monsterLinje;
using test::npcLinje;
using test::rumLinje;
using test::Verdensfiler;

// The exact texts the loader prints after a line's dot when an mlink or npc line cannot be placed.
const char kMlinkFejl[] = "fejl i mlink fil, kontakt udviklerne";
const char kNpcFejl[] = "fejl i npc fil, kontakt udviklerne";

template <typename F>
std::string udskriftAf(F&& f) {
  test::FangUd ud;
  f(ud);
  return ud.tekst();
}

// Each helper returns a room's printed list, or "" when the room holds none of that kind.
std::string tingI(const Felt* felt) {
  return udskriftAf([&](fortaeller::Fortaeller& ud) { felt->udsTing(ud); });
}
std::string monstreI(const Felt* felt) {
  return udskriftAf([&](fortaeller::Fortaeller& ud) { felt->udsVaesen(ud); });
}

TEST(Kataloger, FelterneFylderGenstandeneIDeresKolonner) {
  Terningmotor motor;
  Verdensfiler f;
  // A line may end in "\r\n", and the description keeps its blanks at both ends.
  f.rustninger = "7;Brynje;2; tung, rusten ;\r\n7;Anden;5;x;\n";
  // The extra column after the description is passed over, and a negative AC is kept.
  f.skjolde = "8;Rundskjold;-1;af eg;ekstra;\n";
  f.vaaben = "5;Sv\xe6rd;3;4;2;1;skarpt;\n";
  const auto b = bygVerden(motor, f);
  const Verden& v = *b.verden;

  // Both entries with ID 7 are kept, but find returns the first one.
  ASSERT_EQ(v.rustninger().stoerrelse(), 2u);
  const Rustning* r = v.rustninger().find(7);
  ASSERT_EQ(r, v.rustninger()[0]) << "the first of two entries with one ID wins";
  EXPECT_EQ(r->hentNavn(), "Brynje");
  EXPECT_EQ(r->hentAc(), 2);
  EXPECT_EQ(r->hentBeskrivelse(), " tung, rusten ");
  EXPECT_EQ(r->hentType(), Ting::kRustning);

  const Skjold* s = v.skjolde().find(8);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->hentNavn(), "Rundskjold");
  EXPECT_EQ(s->hentAc(), -1);
  EXPECT_EQ(s->hentBeskrivelse(), "af eg");
  EXPECT_EQ(s->hentType(), Ting::kSkjold);

  Vaaben* w = v.vaaben().find(5);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->hentNavn(), "Sv\xe6rd");
  EXPECT_EQ(w->hentBeskrivelse(), "skarpt");
  EXPECT_EQ(w->hentType(), Ting::kVaaben);
  // Three dice of four eyes, divided by two, plus one.
  EXPECT_EQ(w->hentMinSkade(), 2);
  // Min is 3 / 2 + 1 = 2 with integer division, max is 3 * 4 / 2 + 1 = 7.
  EXPECT_EQ(w->hentMaxSkade(), 7);
  test::FastTerning terning(motor, {4, 4, 3});
  // The fixed rolls 4, 4 and 3 sum to 11, and 11 / 2 + 1 = 6.
  EXPECT_EQ(w->hentSkade(), 6);
  // rulledeOejne records the size of each die asked for, not what it showed.
  EXPECT_EQ(terning.rulledeOejne(), (std::deque<int>{4, 4, 4}));
}

// Rooms 12 and 13; each catalogue also holds an entry with ID 0 (its ID field is text).
Verdensfiler placeringsverden() {
  Verdensfiler f;
  f.verden = rumLinje(12) + rumLinje(13);
  // "nul", "x" and "-" are text IDs, so they read as 0.
  f.vaaben = "5;Svaerd;1;6;1;0;s;\nnul;Pind;1;2;1;0;p;\n";
  f.rustninger = "7;Brynje;2;b;\nx;Klude;1;k;\n";
  f.skjolde = "8;Rundskjold;1;r;\n-;Laag;1;l;\n";
  return f;
}

TEST(Placering, HverLinjePlacererEllerMelderSinFejl) {
  Terningmotor motor;
  const std::string vFejl = "fejl v. indsaettlese af vaaben, felt ikke fundet";
  const std::string rFejl = "fejl v. indsaettlese af rustninger, felt ikke fundet";
  const std::string sFejl = "fejl v. indsaettlese af skjold, felt ikke fundet";
  const std::string vaaben = "indsaetter vaaben:";
  const std::string rustning = "indsaetter Rustninger:";
  const std::string skjold = "indsaetter skjold:";
  const struct {
    // Points at the one link file each case replaces.
    std::string Verdensfiler::*fil;
    const std::string& label;
    std::string linje;
    std::string afsnit;
    std::string i12;
    std::string i13;
  } tilfaelde[] = {
      {&Verdensfiler::vlink, vaaben, "5;12;", ".", " | Svaerd", ""},
      {&Verdensfiler::vlink, vaaben, "5;99;", "." + vFejl, "", ""},
      {&Verdensfiler::vlink, vaaben, "6;12;", "." + vFejl, "", ""},
      {&Verdensfiler::vlink, vaaben, "8;13;", "." + vFejl, "", ""},
      // Weapons have no "0 means none" rule: ID 0 is looked up like any other.
      {&Verdensfiler::vlink, vaaben, "0;12;", ".", " | Pind", ""},
      {&Verdensfiler::vlink, vaaben, "abc;13;", ".", "", " | Pind"},
      {&Verdensfiler::rlink, rustning, "7;13;", ".", "", " | Brynje"},
      {&Verdensfiler::rlink, rustning, "7;99;", "." + rFejl, "", ""},
      {&Verdensfiler::rlink, rustning, "5;12;", "." + rFejl, "", ""},
      {&Verdensfiler::rlink, rustning, "0;12;", ".", "", ""},
      {&Verdensfiler::rlink, rustning, "x;99;", ".", "", ""},
      {&Verdensfiler::slink, skjold, "8;12;", ".", " | Rundskjold", ""},
      // A shield ID that exists only among the armour.
      {&Verdensfiler::slink, skjold, "7;12;", "." + sFejl, "", ""},
      {&Verdensfiler::slink, skjold, "8;0;", "." + sFejl, "", ""},
      {&Verdensfiler::slink, skjold, "0;13;", ".", "", ""},
      {&Verdensfiler::slink, skjold, "8;12", ".", "", ""},
  };
  for (const auto& t : tilfaelde) {
    Verdensfiler f = placeringsverden();
    // Only that file changes, holding one line; every other link file stays empty.
    f.*t.fil = t.linje + "\n";
    const auto b = bygVerden(motor, f);
    SCOPED_TRACE(t.label + " " + t.linje);
    // Cases: a missing weapon ID and a shield ID searched for among weapons are both refused;
    // "abc" reads as 0 and places Pind; for armour and shields ID 0 places nothing and prints no
    // message, even with room 99; a shield line naming room 0 is refused.
    EXPECT_EQ(afsnit(b.udskrift, t.label), t.afsnit);
    // The heading is added only when something is expected, since a room with no items prints
    // nothing.
    const auto liste = [](const std::string& s) { return s.empty() ? s : "\nTing     :" + s; };
    EXPECT_EQ(tingI(b.verden->rum().find(12)), liste(t.i12));
    EXPECT_EQ(tingI(b.verden->rum().find(13)), liste(t.i13));
  }
}

// Rooms point at the catalogue objects themselves, so one weapon can lie in two rooms as the same
// object.
TEST(Placering, RummeneHolderSelveKatalogobjektet) {
  Terningmotor motor;
  Verdensfiler f = placeringsverden();
  f.vlink = "5;12;\n5;13;\n";
  f.rlink = "7;12;\n";
  f.slink = "8;13;\n";
  const auto b = bygVerden(motor, f);
  const Verden& v = *b.verden;
  Felt* r12 = v.rum().find(12);
  Felt* r13 = v.rum().find(13);
  EXPECT_EQ(r12->findTing("Svaerd"), v.vaaben().find(5));
  EXPECT_EQ(r13->findTing("Svaerd"), v.vaaben().find(5));
  EXPECT_EQ(r12->findTing("Brynje"), v.rustninger().find(7));
  EXPECT_EQ(r13->findTing("Rundskjold"), v.skjolde().find(8));
}

TEST(Placering, AlmindeligeTingGaarTilFoersteRumMedIdEllerIngenSteder) {
  Terningmotor motor;
  Verdensfiler f;
  f.verden = rumLinje(12) + rumLinje(20) + rumLinje(20);
  // Room 99 does not exist; "abc" reads as ID 0 and is still placed, and room 20 appears twice.
  f.ting = "1;Sten;En graa sten;12;\n2;Fjer;let;99;\nabc;Kugle; rund ;20;\n";
  const auto b = bygVerden(motor, f);
  const Verden& v = *b.verden;

  // The item whose room is missing is left out without a message.
  EXPECT_EQ(afsnit(b.udskrift, "indsaetTing:"), "...");
  // rum() is indexed in file order, so index 1 is the first room 20 and index 2 the second.
  const Ting* sten = v.rum()[0]->findTing("Sten");
  EXPECT_EQ(sten->hentType(), Ting::kAlmindelig);
  EXPECT_EQ(sten->hentBeskrivelse(), "En graa sten");
  EXPECT_EQ(tingI(v.rum()[0]), "\nTing     : | Sten");
  EXPECT_EQ(tingI(v.rum()[1]), "\nTing     : | Kugle");
  EXPECT_EQ(v.rum()[1]->findTing("Kugle")->hentBeskrivelse(), " rund ");
  // The second room with ID 20 never receives the Kugle.
  EXPECT_EQ(tingI(v.rum()[2]), "");
}

TEST(Monsterkatalog, KolonnerneFoederVaesenetsEgenskaber) {
  Terningmotor motor;
  Verdensfiler f;
  f.vaaben = "5;Kniv;1;4;1;0;k;\n";
  f.rustninger = "7;Brynje;2;b;\n";
  f.skjolde = "8;Rundskjold;1;r;\n";
  //          id art  AC rus lt bl TH an va nv EP  mi mx skj
  f.monstre =
      "4;Trold;6;7;2;3;15;2;5;4;120;2;9;8;\n"
      "6;Rotte;8;0;0;1;20;1;0;1;5;2;9;0;\n";
  // The troll's two rolls, 5 and 6, plus 3 give its maximum life of 14, and it starts at full
  // life.
  test::FastTerning terning(motor, {5, 6});
  const auto b = bygVerden(motor, f);
  const Verden& v = *b.verden;
  // Only the troll rolls, two eight-eyed dice; the rat's line asks for none.
  EXPECT_EQ(terning.rulledeOejne(), (std::deque<int>{8, 8})) << "two hit dice of eight eyes";

  const Vaesen* trold = v.monstre().find(4);
  ASSERT_NE(trold, nullptr);
  EXPECT_EQ(trold->hentArt(), "Trold");
  EXPECT_EQ(trold->hentAc(), 6);
  EXPECT_EQ(trold->hentThaco(), 15);
  EXPECT_EQ(trold->hentNiveau(), 4);
  EXPECT_EQ(trold->hentEP(), 120);
  EXPECT_EQ(trold->hentMaxLiv(), 5 + 6 + 3);
  EXPECT_EQ(trold->hentLiv(), 14);

  // The unarmed rat strikes with its own damage die: the maximum damage column.
  Vaesen rotte(*v.monstre().find(6));
  test::Optager maal(motor);
  terning.tilfoej(1, 8);
  test::FangUd ud;
  rotte.tik(ud, &maal);
  // After the troll's two d8, the rat's turn rolls a d20 and then a d9, the rat's damage die from
  // its mx column.
  EXPECT_EQ(terning.rulledeOejne(), (std::deque<int>{8, 8, 20, 9, 20, 20, 20, 20, 20, 20}));
}

TEST(Monsterkatalog, UdstyrErKatalogetsEgneObjekterOgUkendteIdGiverTomPlads) {
  Terningmotor motor;
  Verdensfiler f;
  f.vaaben = "5;Kniv;1;4;1;0;k;\n3;Oekse;1;8;1;0;o;\n";
  f.rustninger = "7;Brynje;2;b;\n9;Hjelm;1;h;\n";
  f.skjolde = "8;Rundskjold;1;r;\n";
  // The last three numbers of each line are the IDs for the right hand, the body and the left
  // hand; shields are looked up only among the shields.
  f.monstre = monsterLinje(1, "A", 1, 4, 3, 0, 0) + monsterLinje(2, "B", 1, 4, 0, 7, 8) +
              monsterLinje(3, "C", 1, 4, 99, 98, 9) + monsterLinje(4, "D", 1, 4, 5, 9, 8);
  const auto b = bygVerden(motor, f);
  const Verden& v = *b.verden;
  // Unknown equipment IDs are no error.
  EXPECT_EQ(afsnit(b.udskrift, "Mobs:"), "....");

  const Ting* ingen = nullptr;
  const struct {
    int id;
    const Ting* hoejre;
    const Ting* krop;
    const Ting* venstre;
  } tilfaelde[] = {
      {1, v.vaaben().find(3), ingen, ingen},
      {2, ingen, v.rustninger().find(7), v.skjolde().find(8)},
      // Shield 9 exists only among the armour, so the left hand stays empty.
      {3, ingen, ingen, ingen},
      {4, v.vaaben().find(5), v.rustninger().find(9), v.skjolde().find(8)},
  };
  for (const auto& t : tilfaelde) {
    const Vaesen* m = v.monstre().find(t.id);
    ASSERT_NE(m, nullptr);
    SCOPED_TRACE(m->hentArt());
    // An empty slot does not return null: reading it gives the message "Ingen ting", which
    // test::beskedFra catches.
    const auto slot = [&](Ting* (Vaesen::*hent)() const, const Ting* forventet) {
      if (forventet == nullptr) {
        EXPECT_EQ(test::beskedFra([&] { (m->*hent)(); }), "Ingen ting");
      } else {
        EXPECT_EQ((m->*hent)(), forventet);
      }
    };
    slot(&Vaesen::hentHoejre, t.hoejre);
    slot(&Vaesen::hentKrop, t.krop);
    slot(&Vaesen::hentVenstre, t.venstre);
  }
}

TEST(Monsterplacering, HverLinjeGiverEnUafhaengigKopi) {
  Terningmotor motor;
  Verdensfiler f;
  f.verden = rumLinje(12) + rumLinje(13);
  f.monstre = monsterLinje(9, "Ork", 1, 6);
  // The two lines for room 12 place two Orks there; the lines for unknown monster 8 and missing
  // room 14 print the mlink message.
  f.mlink = "9;12;\n9;12;\n9;13;\n8;12;\n9;14;\n";
  const auto b = bygVerden(motor, f);
  const Verden& v = *b.verden;
  EXPECT_EQ(afsnit(b.udskrift, "Indsaetter monstre i verden:"),
            std::string("....") + kMlinkFejl + "." + kMlinkFejl);

  Felt* r12 = v.rum().find(12);
  EXPECT_EQ(monstreI(r12), "\nMonstre  : | (x2) Ork");
  EXPECT_EQ(monstreI(v.rum().find(13)), "\nMonstre  : | Ork");

  Vaesen* skabelon = v.monstre().find(9);
  Vaesen* foerste = r12->findVaesen("Ork");
  // Each room holds a copy of the template, not the catalogue object.
  ASSERT_NE(foerste, skabelon);
  foerste->plusLiv(-5);
  // 6 - 5 leaves the copy at 1 while the template keeps 6.
  EXPECT_EQ(foerste->hentLiv(), 1);
  EXPECT_EQ(skabelon->hentLiv(), 6);
  r12->fjernVaesen(foerste);
  // Removing the wounded Ork leaves the other copy in room 12 at full life.
  EXPECT_EQ(r12->findVaesen("Ork")->hentLiv(), 6);
  EXPECT_EQ(v.rum().find(13)->findVaesen("Ork")->hentLiv(), 6);
}

TEST(Monsterplacering, TomtKatalogMelderFejl) {
  Terningmotor motor;
  Verdensfiler f;
  f.verden = rumLinje(12) + rumLinje(13);
  f.mlink = "9;12;\n";
  const auto b = bygVerden(motor, f);
  // With an empty monster catalogue every mlink line is refused with the message.
  EXPECT_EQ(afsnit(b.udskrift, "Indsaetter monstre i verden:"), std::string(".") + kMlinkFejl);
  EXPECT_EQ(monstreI(b.verden->rum().find(12)), "");
}

TEST(Personplacering, PersonenOgDetOvervaagedeMonsterPlaceres) {
  Terningmotor motor;
  Verdensfiler f;
  f.verden = rumLinje(12) + rumLinje(13);
  f.monstre = monsterLinje(9, "Ork", 1);
  // Each line gives the person's room, the watched monster's ID and that monster's room. Ib names
  // unknown monster 8, Ulla's monster room 99 is missing, and Eva's own room 99 is missing.
  f.npcer = npcLinje("Bo", 12, 9, 13) + npcLinje("Al", 13, 9, 13) + npcLinje("Ib", 12, 8, 13) +
            npcLinje("Ulla", 12, 9, 99) + npcLinje("Eva", 99, 9, 13);
  const auto b = bygVerden(motor, f);
  const Verden& v = *b.verden;
  Felt* r12 = v.rum().find(12);
  Felt* r13 = v.rum().find(13);

  const std::string fejl = std::string(".") + kNpcFejl;
  EXPECT_EQ(afsnit(b.udskrift, "Indlaeser NPC'er: "), ".." + fejl + fejl + fejl);
  // Every person of the file is kept, placed or not.
  ASSERT_EQ(v.npcer().size(), 5u);
  const char* navne[] = {"Bo", "Al", "Ib", "Ulla", "Eva"};
  for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(v.npcer()[i]->hentNavn(), navne[i]);

  EXPECT_TRUE(r12->findesNpc("Bo"));
  EXPECT_TRUE(r13->findesNpc("Al"));
  for (const char* uplaceret : {"Ib", "Ulla", "Eva"}) {
    EXPECT_FALSE(r12->findesNpc(uplaceret)) << uplaceret;
    EXPECT_FALSE(r13->findesNpc(uplaceret)) << uplaceret;
  }
  // Bo's and Al's watched monsters; the failed lines place none.
  EXPECT_EQ(monstreI(r12), "");
  // Both Orks in room 13 come from the monsters watched by Bo and Al, and each is a copy.
  EXPECT_EQ(monstreI(r13), "\nMonstre  : | (x2) Ork");
  EXPECT_NE(r13->findVaesen("Ork"), v.monstre().find(9));
}

TEST(Personplacering, BeskederOgErfaringKommerFraDeresKolonner) {
  Terningmotor motor;
  Verdensfiler f;
  f.verden = rumLinje(12) + rumLinje(13);
  f.monstre = monsterLinje(9, "Ork", 1);
  f.npcer = "Kaj;12;9;13; Hej  DU ;Tak!;  ;svar;37;\n";
  const auto b = bygVerden(motor, f);
  Felt* r12 = b.verden->rum().find(12);
  Felt* r13 = b.verden->rum().find(13);
  test::Optager spiller(motor);

  test::FangUd ud;
  // The first talk comes while the Ork lives, so " Hej  DU " prints with its blanks. Once the Ork
  // is removed, "Tak!" and 37 EP follow, then the third message, two blanks.
  r12->tal(ud, "Kaj", &spiller);
  r13->fjernVaesen(r13->findVaesen("Ork"));
  r12->tal(ud, "Kaj", &spiller);
  r12->tal(ud, "Kaj", &spiller);
  EXPECT_EQ(ud.tekst(), "\nKaj:  Hej  DU \nKaj: Tak!\nKaj:   ");
  EXPECT_EQ(spiller.erfaring, 37);
}

TEST(Placering, DubleretRumIdPlacererAltIDetFoersteRum) {
  Terningmotor motor;
  Verdensfiler f = placeringsverden();
  f.verden = rumLinje(12) + rumLinje(20) + rumLinje(20);
  f.monstre = monsterLinje(9, "Ork", 1);
  f.ting = "1;Kugle;rund;20;\n";
  f.npcer = npcLinje("Bo", 20, 9, 20);
  f.mlink = "9;20;\n";
  f.vlink = "5;20;\n";
  const auto b = bygVerden(motor, f);
  const Verden& v = *b.verden;
  // Everything for room ID 20 lands in the first such room, rum()[1]. Its two Orks come from the
  // mlink line and from Bo's watched monster.
  EXPECT_EQ(tingI(v.rum()[1]), "\nTing     : | Kugle | Svaerd");
  EXPECT_EQ(monstreI(v.rum()[1]), "\nMonstre  : | (x2) Ork");
  EXPECT_TRUE(v.rum()[1]->findesNpc("Bo"));
  EXPECT_EQ(tingI(v.rum()[2]), "");
  EXPECT_EQ(monstreI(v.rum()[2]), "");
  EXPECT_FALSE(v.rum()[2]->findesNpc("Bo"));
}

}  // namespace
