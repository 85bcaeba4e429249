#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Felt.h"
#include "Hjaelp.h"
#include "Rutesoegning.h"
#include "Verdensbygger.h"

namespace {

using test::kNed;
using test::kNord;
using test::Kort;
using test::kOst;
using test::kSyd;

const char* const kOrd[] = {"nord", "ost", "syd", "vest", "op", "ned"};
const std::string kIkkeFundet =
    "hmm, er du sikker paa at der findes en person i spillet med det navn ? eller proever du at "
    "snyde ??";

std::string fundet(const std::string& navn, const std::string& tid, const std::string& rute) {
  return "for at komme til hurtigst til " + navn +
         ", skal du gaa foelgende vej:\ndet vil tage dig minimun " + tid +
         "min at komme til din destination\n" + rute;
}

struct Svar {
  bool fundet;
  std::string tekst;
};

Svar find(Felt* fra, const std::string& navn) {
  Rutesoegning soegning = test::soegningFra(fra);
  test::FangUd ud;
  const Rutesoegning::Rute& rute = soegning.find(fra, navn);
  skrivVejvisning(ud, navn, rute);
  return {rute.fundet, ud.tekst()};
}

TEST(Rute, TidOgRuteAfhaengerAfAfstanden) {
  const struct {
    int skridt;
    std::string tid;
  } tilfaelde[] = {
      {0, "20"},
      {1, "40"},
      {2, "60"},
      {3, "1 timer og 20"},
      {4, "1 timer og 40"},
      {71, "23 timer og 60"},
      {72, "1 dage 20"},
      {74, "1 dage 60"},
      {75, "1 dage 1 timer og 20"},
      {143, "1 dage 23 timer og 60"},
      {146, "2 dage 60"},
  };
  for (const auto& t : tilfaelde) {
    // A one-way chain that turns through every direction; the person stands at its far end,
    // the last room the search reaches.
    Kort k;
    const std::vector<Felt*> kaede = k.nye(t.skridt + 1);
    std::string rute;
    for (int i = 0; i < t.skridt; ++i) {
      Kort::link(kaede[i], i % 6, kaede[i + 1]);
      rute += std::string("-> ") + kOrd[i % 6] + " ";
    }
    k.person(kaede.back(), "Bo");

    const Svar s = find(kaede.front(), "Bo");
    EXPECT_TRUE(s.fundet) << t.skridt;
    EXPECT_EQ(s.tekst, fundet("Bo", t.tid, rute)) << t.skridt;
  }
}

TEST(Rute, SidsteSkridtFoelgerSidsteFundIDetSidsteLag) {
  // S nord A, S ost B, A ost T, B nord T: T is reached twice in one layer.
  Kort k;
  Felt* s = k.nyt();
  Felt* a = k.nyt();
  Felt* b = k.nyt();
  Felt* t = k.nyt();
  Kort::link(s, kNord, a);
  Kort::link(s, kOst, b);
  Kort::link(a, kOst, t);
  Kort::link(b, kNord, t);
  k.person(t, "Bo");
  EXPECT_EQ(find(s, "Bo").tekst, fundet("Bo", "60", "-> ost -> nord "));
}

TEST(Rute, TidligereSkridtFoelgerFoersteVejTilRummet) {
  // As above, but the doubly reached room C lies one step before the person's room T.
  Kort k;
  Felt* s = k.nyt();
  Felt* a = k.nyt();
  Felt* b = k.nyt();
  Felt* c = k.nyt();
  Felt* t = k.nyt();
  Kort::link(s, kNord, a);
  Kort::link(s, kOst, b);
  Kort::link(a, kOst, c);
  Kort::link(b, kNord, c);
  Kort::link(c, kNord, t);
  k.person(t, "Bo");
  EXPECT_EQ(find(s, "Bo").tekst, fundet("Bo", "1 timer og 20", "-> nord -> ost -> nord "));
}

TEST(Rute, GitterMedPassagerBeggeVeje) {
  // A 3 x 3 grid; ost is x + 1, syd is y + 1. From the corner (0,0) to the corner (2,2).
  Kort k;
  Felt* g[3][3];
  for (auto& raekke : g) {
    for (Felt*& f : raekke) f = k.nyt();
  }
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      if (x < 2) Kort::gang(g[y][x], kOst, g[y][x + 1]);
      if (y < 2) Kort::gang(g[y][x], kSyd, g[y + 1][x]);
    }
  }
  k.person(g[2][2], "Bo");
  // The last step comes from (1,2), the last room of the fourth layer to reach (2,2); the steps
  // before it follow the first way each room was reached.
  EXPECT_EQ(find(g[0][0], "Bo").tekst,
            fundet("Bo", "1 timer og 40", "-> ost -> syd -> syd -> ost "));
}

TEST(Rute, ToUdgangeTilSammeNaboViserDenLaveste) {
  Kort k;
  Felt* s = k.nyt();
  Felt* t = k.nyt();
  Kort::link(s, kNed, t);
  Kort::link(s, kOst, t);
  k.person(t, "Bo");
  EXPECT_EQ(find(s, "Bo").tekst, fundet("Bo", "40", "-> ost "));
}

TEST(Rute, DenNaermestePersonMedNavnetVinder) {
  Kort k;
  const std::vector<Felt*> kaede = k.nye(4);
  for (int i = 0; i < 3; ++i) Kort::gang(kaede[i], kNord, kaede[i + 1]);
  k.person(kaede[3], "Bo");
  k.person(kaede[1], "Bo");
  EXPECT_EQ(find(kaede[0], "Bo").tekst, fundet("Bo", "40", "-> nord "));
  EXPECT_EQ(find(kaede[3], "Bo").tekst, fundet("Bo", "20", ""));
}

TEST(Rute, EnvejsudgangFoelgesKunISinEgenRetning) {
  // X leads to S, S leads to A; nothing leads back.
  Kort k;
  Felt* x = k.nyt();
  Felt* s = k.nyt();
  Felt* a = k.nyt();
  Kort::link(x, kOst, s);
  Kort::link(s, kNord, a);
  k.person(x, "Bo");
  k.person(a, "Al");
  EXPECT_EQ(find(s, "Bo").tekst, kIkkeFundet);
  EXPECT_EQ(find(s, "Al").tekst, fundet("Al", "40", "-> nord "));
  EXPECT_EQ(find(x, "Al").tekst, fundet("Al", "60", "-> ost -> nord "));
}

TEST(Rute, UkendtNavnGiverFejlteksten_OgSoegningenStarterForfra) {
  Kort k;
  const std::vector<Felt*> f = k.nye(3);
  Kort::gang(f[0], kNord, f[1]);
  Kort::gang(f[1], kOst, f[2]);
  k.person(f[2], "Bo");
  k.person(f[2], "  ");
  Felt* isoleret = k.nyt();
  k.person(isoleret, "Ib");

  for (const char* navn : {"Ukendt", "bo", "Bo ", "", " ", "Ib"}) {
    const Svar foer = find(f[0], navn);
    EXPECT_FALSE(foer.fundet) << "'" << navn << "'";
    EXPECT_EQ(foer.tekst, kIkkeFundet) << "'" << navn << "'";
    const Svar efter = find(f[0], navn);
    EXPECT_FALSE(efter.fundet);
    EXPECT_EQ(efter.tekst, foer.tekst);
  }
  const Svar s = find(f[0], "Bo");
  EXPECT_TRUE(s.fundet);
  EXPECT_EQ(s.tekst, fundet("Bo", "60", "-> nord -> ost "));
  EXPECT_EQ(find(f[0], "Bo").tekst, s.tekst);
  EXPECT_EQ(find(f[0], "  ").tekst, fundet("  ", "60", "-> nord -> ost "));
}

TEST(Rute, RumUdenUdgangeOgUdenPersoner) {
  Felt alene("t", "b", false);
  EXPECT_EQ(find(&alene, "Bo").tekst, kIkkeFundet);
  EXPECT_EQ(find(&alene, "").tekst, kIkkeFundet);
}

}  // namespace
