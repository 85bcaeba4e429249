/*
 * Checks the text a room prints for its exits, persons, monsters and items, captured through
 * test::FangUd. Each test builds rooms on a test::Kort, links or fills them, and compares the
 * exact output, so headings, spacing and the " | " separators are part of what is checked. Exits
 * follow a fixed direction order and lead only to other rooms. The other lists group equal names
 * by first appearance with an "(xN)" count and print nothing when empty.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Felt.h"
#include "Hjaelp.h"
#include "Ting.h"
#include "Verdensbygger.h"

namespace {

using test::Kort;

// Runs f against a fresh capture and returns all it wrote, so each expectation sees only that one
// call's output.
template <typename F>
std::string udskriftAf(F&& f) {
  test::FangUd ud;
  f(ud);
  return ud.tekst();
}

TEST(Listning, UdgangeVisesIRetningsordenOgKunDeFaktiske) {
  Kort k;
  Felt* a = k.nyt();
  Felt* b = k.nyt();
  // With no exits the heading still prints, unlike the other lists, which print nothing when
  // empty.
  EXPECT_EQ(udskriftAf([&](fortaeller::Fortaeller& ud) { a->udsUdgange(ud); }), "Udgange  :");

  Kort::link(a, test::kNed, b);
  // Linked after ned, nord still comes first: the order is by direction, not by linking.
  Kort::link(a, test::kNord, b);
  Kort::link(a, test::kSyd, a);  // an exit back to the room itself is none
  EXPECT_EQ(udskriftAf([&](fortaeller::Fortaeller& ud) { a->udsUdgange(ud); }),
            "Udgange  : | nord | ned");

  // Directions 0 to 5 replace every exit of a, including the one from syd back to a itself, so all
  // six now show.
  for (int d = 0; d < 6; ++d) Kort::link(a, d, b);
  EXPECT_EQ(udskriftAf([&](fortaeller::Fortaeller& ud) { a->udsUdgange(ud); }),
            "Udgange  : | nord | ost | syd | vest | op | ned");
}

TEST(Listning, TomListeSkriverIntet) {
  Kort k;
  Felt* f = k.nyt();
  EXPECT_EQ(udskriftAf([&](fortaeller::Fortaeller& ud) {
              f->udsNpc(ud);
              f->udsVaesen(ud);
              f->udsTing(ud);
            }),
            "");
}

// Names are compared exactly, so case and a trailing blank make separate groups. Each count stands
// before the name's first occurrence, and counts above nine print in full: a, b, c, b, a, b gives
// "(x2) a | (x3) b | c".
TEST(Listning, TingGrupperesEfterFoersteForekomstOgStoreBogstaverTaeller) {
  const struct {
    std::vector<std::string> navne;
    std::string liste;
  } tilfaelde[] = {
      {{"Sv\xe6rd"}, "\nTing     : | Sv\xe6rd"},
      {{"Svaerd", "Skjold", "Svaerd", "Svaerd"}, "\nTing     : | (x3) Svaerd | Skjold"},
      {{"Sten", "sten", "Sten ", "Sten"}, "\nTing     : | (x2) Sten | sten | Sten "},
      {{"a", "b", "c", "b", "a", "b"}, "\nTing     : | (x2) a | (x3) b | c"},
      {std::vector<std::string>(12, "x"), "\nTing     : | (x12) x"},
  };
  for (const auto& t : tilfaelde) {
    Kort k;
    Felt* f = k.nyt();
    // The vector keeps each item alive for the test; the room is given only its address.
    std::vector<std::unique_ptr<Ting>> ting;
    for (const std::string& navn : t.navne) {
      ting.push_back(std::make_unique<Ting>(navn, "", Ting::kAlmindelig));
      f->indsaetTing(ting.back().get());
    }
    EXPECT_EQ(udskriftAf([&](fortaeller::Fortaeller& ud) { f->udsTing(ud); }), t.liste);
  }
}

// Each list begins with its own newline, so after the exits line and the explicit "\n" the room
// shows as separate rows; persons keep the order they were added, Bo before Al.
TEST(Listning, RumvisningMedPersonerOgMonstreAfEnArt) {
  Terningmotor motor;
  Kort k;
  Felt* f = k.nyt();
  Felt* g = k.nyt();
  Kort::link(f, test::kNord, g);
  Kort::link(f, test::kNed, g);
  k.person(f, "Bo");
  k.person(f, "Al");
  for (int i = 0; i < 3; ++i) Kort::monster(motor, f, "Ork");

  const std::string udskrift = udskriftAf([&](fortaeller::Fortaeller& ud) {
    f->udsUdgange(ud);
    ud.fortael(fortaeller::Tekstart::udgange, "\n");
    f->udsNpc(ud);
    f->udsVaesen(ud);
    f->udsTing(ud);
  });
  EXPECT_EQ(udskrift,
            "Udgange  : | nord | ned\n"
            "\nPersoner : | Bo | Al"
            "\nMonstre  : | (x3) Ork");
}

TEST(Listning, MonstreGrupperesEfterArtOgPersonerEfterNavn) {
  Terningmotor motor;
  Kort k;
  Felt* f = k.nyt();
  Kort::monster(motor, f, "Ork");
  Kort::monster(motor, f, "Rotte");
  Kort::monster(motor, f, "Ork");
  k.person(f, "Bo");
  k.person(f, "Bo");
  // Monsters group by kind, keeping first-seen order, just as persons group by name.
  EXPECT_EQ(udskriftAf([&](fortaeller::Fortaeller& ud) { f->udsVaesen(ud); }),
            "\nMonstre  : | (x2) Ork | Rotte");
  EXPECT_EQ(udskriftAf([&](fortaeller::Fortaeller& ud) { f->udsNpc(ud); }),
            "\nPersoner : | (x2) Bo");
}

TEST(Listning, BeskrivelseOgOversigt) {
  Felt tom("", "", false);
  Felt fuld(" Titel", "En m\xf8rk hule ", false);
  // An empty description still prints its heading; text is printed byte for byte, blanks included,
  // and the overview prints the title instead of the description.
  EXPECT_EQ(udskriftAf([&](fortaeller::Fortaeller& ud) { tom.udsBeskrivelse(ud); }), "\nRum: ");
  EXPECT_EQ(udskriftAf([&](fortaeller::Fortaeller& ud) { fuld.udsBeskrivelse(ud); }),
            "\nRum: En m\xf8rk hule ");
  EXPECT_EQ(udskriftAf([&](fortaeller::Fortaeller& ud) { fuld.udsOversigt(ud); }), "\nRum:  Titel");
}

}  // namespace
