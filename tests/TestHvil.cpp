/*
 * Checks resting in a room against a danger score that a Rutesoegning computes from rooms with
 * monsters near it, and the layered searches behind that score. Each case builds a small map with
 * Kort, asks a search from the start room for its danger, and hands that number to Felt::hvil with
 * a recording player and scripted input. Only dangers above 14 make hvil ask the player to
 * confirm, and a safe room skips the count. The same search lists rooms layer by layer, finds the
 * nearest room without monsters, and must answer the same however often it is reused.
 */
#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "Felt.h"
#include "Hjaelp.h"
#include "Rutesoegning.h"
#include "Verdensbygger.h"

namespace {

using test::kNord;
using test::Kort;
using test::kOst;
using test::kSyd;
using test::Optager;

const std::string kSpoergsmaal =
    "Du fornemmer fare i omr\xe5"
    "det, er du sikker paa du vil vile her (Ja/Nej)? ";
const std::string kKylling = "du er vist lidt af en kylling, men ok, fair nok";
const std::string kSikker = "Du hviler p\xe5 et sikker sted.\n";

// What one rest returned, and everything it wrote.
struct Hvile {
  bool resultat;
  std::string tekst;
};

// The danger comes from a fresh search of the map around f, and the input answers any question
// hvil asks.
Hvile hvil(Felt* f, Optager& v, const std::string& input) {
  const int fare = test::soegningFra(f).fare(f);
  test::FangUd ud(input);
  const bool r = forloeb::straks(f->hvil(ud, &v, fare));
  return {r, ud.tekst()};
}

std::vector<Felt*> felterIndenForRadius(Felt* f, int r) {
  return test::soegningFra(f).felterIndenForRadius(f, r);
}

// Read together, the expected values fit a danger of 1, plus 10 for each arrival at a monster room
// one step away and 5 for each arrival two steps away; monsters in the room itself or three steps
// off add nothing.
TEST(Hvil, FarenTaellerMonsterrumEtOgToSkridtVaek) {
  Terningmotor motor;
  const struct {
    const char* navn;
    std::function<Felt*(Kort&)> byg;
    int fare;
  } tilfaelde[] = {
      {"ingen monstre", [](Kort& k) { return k.nyt(); }, 1},
      {"kun i rummet selv",
       [&motor](Kort& k) {
         Felt* s = k.nyt();
         Kort::gang(s, kNord, k.nyt());
         Kort::monster(motor, s);
         return s;
       },
       1},
      {"et naborum, uanset hvor mange monstre",
       [&motor](Kort& k) {
         Felt* s = k.nyt();
         Felt* a = k.nyt();
         Kort::gang(s, kNord, a);
         for (int i = 0; i < 3; ++i) Kort::monster(motor, a);
         return s;
       },
       11},
      {"tre skridt vaek",
       [&motor](Kort& k) {
         const std::vector<Felt*> f = k.nye(4);
         for (int i = 0; i < 3; ++i) Kort::gang(f[i], kNord, f[i + 1]);
         Kort::monster(motor, f[3]);
         return f[0];
       },
       1},
      {"et rum to skridt vaek",
       [&motor](Kort& k) {
         const std::vector<Felt*> f = k.nye(3);
         Kort::gang(f[0], kNord, f[1]);
         Kort::gang(f[1], kNord, f[2]);
         Kort::monster(motor, f[2]);
         return f[0];
       },
       6},
      {"naborum naaet gennem to udgange",
       [&motor](Kort& k) {
         Felt* s = k.nyt();
         Felt* a = k.nyt();
         // Two one-way links into the same room make it arrive twice in the first layer: 1 + 10 +
         // 10 = 21.
         Kort::link(s, kNord, a);
         Kort::link(s, kOst, a);
         Kort::monster(motor, a);
         return s;
       },
       21},
      {"to naborum",
       [&motor](Kort& k) {
         Felt* s = k.nyt();
         Felt* a = k.nyt();
         Felt* b = k.nyt();
         Kort::link(s, kNord, a);
         Kort::link(s, kSyd, b);
         Kort::monster(motor, a);
         Kort::monster(motor, b);
         return s;
       },
       21},
      {"et naborum og et to skridt vaek",
       [&motor](Kort& k) {
         const std::vector<Felt*> f = k.nye(3);
         Kort::gang(f[0], kNord, f[1]);
         Kort::gang(f[1], kNord, f[2]);
         Kort::monster(motor, f[1]);
         Kort::monster(motor, f[2]);
         return f[0];
       },
       16},
      {"tre rum to skridt vaek",
       [&motor](Kort& k) {
         Felt* s = k.nyt();
         Felt* a = k.nyt();
         Kort::link(s, kNord, a);
         // Three rooms behind one neighbour, each two steps away: 1 + 5 + 5 + 5 = 16.
         for (int d : {kNord, kOst, kSyd}) {
           Felt* b = k.nyt();
           Kort::link(a, d, b);
           Kort::monster(motor, b);
         }
         return s;
       },
       16},
      {"rum to skridt vaek naaet fra to naboer",
       [&motor](Kort& k) {
         const std::vector<Felt*> f = k.nye(4);
         Kort::link(f[0], kNord, f[1]);
         Kort::link(f[0], kOst, f[2]);
         // f[3] is reached once through f[1] and once through f[2], so it counts twice at two
         // steps: 1 + 5 + 5 = 11.
         Kort::link(f[1], kNord, f[3]);
         Kort::link(f[2], kNord, f[3]);
         Kort::monster(motor, f[3]);
         return f[0];
       },
       11},
  };
  for (const auto& t : tilfaelde) {
    SCOPED_TRACE(t.navn);
    // The player's own flag decides what hvil returns, while the danger reaches the player exactly
    // once either way.
    for (const bool forstyrres : {false, true}) {
      Kort k;
      Felt* start = t.byg(k);
      Optager spiller(motor, 1, forstyrres);
      const Hvile h = hvil(start, spiller, "Ja\n");
      EXPECT_EQ(spiller.farer, std::vector<int>{t.fare});
      EXPECT_EQ(h.resultat, forstyrres);
      // Only dangers above 14 print the question, so 6 and 11 rest without asking while 16 and 21
      // ask.
      EXPECT_EQ(h.tekst, t.fare > 14 ? kSpoergsmaal : "");
    }
  }
}

TEST(Hvil, SikkertRumHvilerEnGangUdenFare) {
  Terningmotor motor;
  Kort k;
  // The room made with nyt(true) is the safe one: despite monsters on all six sides and in the
  // room itself, the player is given danger 0 and the safe-rest line instead of the question.
  Felt* s = k.nyt(true);
  for (int d = 0; d < 6; ++d) {
    Felt* n = k.nyt();
    Kort::gang(s, d, n);
    Kort::monster(motor, n);
  }
  Kort::monster(motor, s);
  Optager spiller(motor, 3, true);
  const Hvile h = hvil(s, spiller, "Ja\n");
  EXPECT_EQ(h.tekst, kSikker);
  EXPECT_EQ(spiller.farer, std::vector<int>{0});
  EXPECT_TRUE(h.resultat);
}

// Danger 21: one neighbouring room with monsters, reached through two exits.
Felt* farligtRum(Terningmotor& motor, Kort& k) {
  Felt* s = k.nyt();
  Felt* a = k.nyt();
  Kort::link(s, kNord, a);
  Kort::link(s, kOst, a);
  Kort::monster(motor, a);
  return s;
}

TEST(Hvil, KunEtNoejagtigtJaGiverHvile) {
  Terningmotor motor;
  const struct {
    const char* input;
    bool hviler;
  } tilfaelde[] = {
      {"Ja\nresten\n", true},      {"Ja", true},
      {"Ja\r\nresten\n", true},    {"ja\nresten\n", false},
      {"JA\nresten\n", false},     {"Ja \nresten\n", false},
      {" Ja\nresten\n", false},    {"Jaa\nresten\n", false},
      {"Ja nej\nresten\n", false}, {"Nej\nresten\n", false},
      {"\nresten\n", false},       {"", false},
  };
  // Only a line that is exactly Ja counts as yes, with a trailing carriage return dropped or the
  // input ending without a newline; any other answer prints the refusal, and the player never
  // receives the danger.
  for (const auto& t : tilfaelde) {
    Kort k;
    Felt* s = farligtRum(motor, k);
    Optager spiller(motor, 1, true);
    const int fare = test::soegningFra(s).fare(s);
    test::FangUd ud(t.input);
    const bool r = forloeb::straks(s->hvil(ud, &spiller, fare));
    const std::string naeste = ud.naesteLinje(fortaeller::Linjeart::svar).value_or("");

    SCOPED_TRACE(testing::PrintToString(std::string(t.input)));
    EXPECT_EQ(r, t.hviler);
    if (t.hviler) {
      EXPECT_EQ(ud.tekst(), kSpoergsmaal);
      EXPECT_EQ(spiller.farer, std::vector<int>{21});
    } else {
      EXPECT_EQ(ud.tekst(), kSpoergsmaal + kKylling);
      EXPECT_TRUE(spiller.farer.empty());
    }
    // The answer is one whole line, no more.
    const std::string input = t.input;
    if (input.find("resten") != std::string::npos) {
      EXPECT_EQ(naeste, "resten");
    }
  }
}

TEST(FelterIndenForRadius, LagForLagUdenStartrummet) {
  // A dead end D whose only exit leads east to N; N leads nord to A, syd to B and back west to
  // D; A leads east to C.
  Kort k;
  Felt* d = k.nyt();
  Felt* n = k.nyt();
  Felt* a = k.nyt();
  Felt* b = k.nyt();
  Felt* c = k.nyt();
  Kort::gang(d, kOst, n);
  Kort::gang(n, kNord, a);
  Kort::gang(n, kSyd, b);
  Kort::gang(a, kOst, c);

  const struct {
    int r;
    std::vector<Felt*> felter;
  } tilfaelde[] = {
      {-1, {}}, {0, {}}, {1, {n}}, {2, {n, a, b}}, {3, {n, a, b, c}}, {10, {n, a, b, c}},
  };
  // Layers leave out the start room and rooms of earlier layers, so N is not counted again when A
  // or B lead back; a radius of 0 or less gives nothing, and a radius beyond the map gives the
  // same four rooms.
  for (const auto& t : tilfaelde) {
    EXPECT_EQ(felterIndenForRadius(d, t.r), t.felter) << t.r;
  }
}

// The way out of heaven: past every room with monsters, to the nearest without, however far.
// The rooms: 0 the start, 1 east of it, 2 and 3 north and south of 1, 4 east of 2.
TEST(NaermesteUdenMonstre, FoersteRumUdenMonstreILagenesOrden) {
  const struct {
    const char* navn;
    std::vector<int> medMonstre;
    int fundet;  // -1: none
  } tilfaelde[] = {
      {"ingen monstre", {}, 1},
      {"monstre kun i udgangsrummet", {0}, 1},
      {"naborummet fuldt", {1}, 2},
      {"det foerste rum i andet lag fuldt", {1, 2}, 3},
      {"kun det fjerneste fri", {1, 2, 3}, 4},
      {"alle fulde", {1, 2, 3, 4}, -1},
  };
  for (const auto& t : tilfaelde) {
    Terningmotor motor;
    Kort k;
    const std::vector<Felt*> f = k.nye(5);
    Kort::gang(f[0], kOst, f[1]);
    Kort::gang(f[1], kNord, f[2]);
    Kort::gang(f[1], kSyd, f[3]);
    Kort::gang(f[2], kOst, f[4]);
    // Monsters in the start room f[0] do not matter, and the second layer is tried as f[2] before
    // f[3], so f[3] is chosen only when f[2] is full.
    for (int m : t.medMonstre) Kort::monster(motor, f[m]);
    EXPECT_EQ(test::soegningFra(f[0]).naermesteUdenMonstre(f[0]),
              t.fundet < 0 ? nullptr : f[t.fundet])
        << t.navn;
  }
}

TEST(FelterIndenForRadius, RumNaaetAdFlereVejeOptraederFlereGange) {
  Kort k;
  const std::vector<Felt*> f = k.nye(4);
  // f[2] is entered from f[0] by two exits, so it appears twice in layer one, and f[3] three times
  // in layer two: once via f[1] and once via each copy of f[2].
  Kort::link(f[0], kOst, f[2]);
  Kort::link(f[0], kNord, f[1]);
  Kort::link(f[1], kNord, f[3]);
  Kort::link(f[2], kNord, f[3]);
  Kort::link(f[0], kSyd, f[2]);
  EXPECT_EQ(felterIndenForRadius(f[0], 2),
            (std::vector<Felt*>{f[1], f[2], f[2], f[3], f[3], f[3]}));
}

TEST(Soegetilstand, HvileOgRadiusEfterladerIntetTilNaesteSoegning) {
  Terningmotor motor;
  Kort k;
  const std::vector<Felt*> f = k.nye(4);
  for (int i = 0; i < 3; ++i) Kort::gang(f[i], kNord, f[i + 1]);
  Kort::monster(motor, f[1]);
  Kort::monster(motor, f[2]);
  k.person(f[3], "Bo");

  // One search, used again and again: each answer is the same as the first.
  Rutesoegning soegning = test::soegningFra(f[0]);
  const auto find = [&] {
    test::FangUd ud;
    skrivVejvisning(ud, "Bo", soegning.find(f[0], "Bo"));
    return ud.tekst();
  };
  const std::string foer = find();
  ASSERT_NE(foer.find("-> nord -> nord -> nord "), std::string::npos) << foer;

  const std::vector<Felt*> felter = soegning.felterIndenForRadius(f[0], 2);
  EXPECT_EQ(felter, (std::vector<Felt*>{f[1], f[2]}));
  EXPECT_EQ(find(), foer);
  EXPECT_EQ(soegning.felterIndenForRadius(f[0], 2), felter);
  // 16 is 1, plus 10 for f[1] one step away, plus 5 for f[2] two steps away.
  EXPECT_EQ(soegning.fare(f[0]), 16);
  EXPECT_EQ(soegning.fare(f[0]), 16);
  EXPECT_EQ(find(), foer);
  EXPECT_EQ(soegning.felterIndenForRadius(f[0], 2), felter);
  EXPECT_FALSE(soegning.find(f[3], "Ukendt").fundet);
  EXPECT_EQ(find(), foer);
}

}  // namespace
