// The route search keeps each room once per layer. Here it is compared with the search as the
// plain rules describe it, where every way into a room is an entry of its layer (which in a grid
// grows exponentially): on thousands of random maps (one-way exits, exits to the room itself, two
// exits to one neighbour, several persons of one name, persons out of reach) and on small grids,
// the answer to find, the danger of resting and the nearby rooms must agree to the byte.

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <unordered_set>
#include <vector>

#include "Felt.h"
#include "Hjaelp.h"
#include "Rutesoegning.h"
#include "Verdensbygger.h"

namespace {

using test::Kort;

// ---- The plain search: every way in kept -------------------------------------------------------

struct Indgang {
  Felt* f;
  Felt* udg;
};

// The entries examined so far, in order, and their rooms.
struct Soegte {
  std::vector<Indgang> indgange;
  std::unordered_set<const Felt*> rum;
  void tilfoej(const Indgang& e) {
    indgange.push_back(e);
    rum.insert(e.f);
  }
};

// The layer after `lag`: every exit of every entry to a room not yet examined.
std::vector<Indgang> nyBuffer(const std::vector<Indgang>& lag, const Soegte& soegte) {
  std::vector<Indgang> kandidater;
  for (const Indgang& e : lag) {
    for (int d = 0; d < Felt::kRetninger; ++d) {
      Felt* n = e.f->udgang(d);
      if (n != e.f) kandidater.push_back({n, e.f});
    }
  }
  std::vector<Indgang> ny;
  for (const Indgang& k : kandidater) {
    if (soegte.rum.count(k.f) == 0) ny.push_back(k);
  }
  return ny;
}

int retningTil(Felt* fra, const Felt* til) {
  for (int d = 0; d < Felt::kRetninger; ++d) {
    if (fra->udgang(d) == til) return d;
  }
  return -1;
}

std::string simpelFind(Felt* start, const std::string& navn) {
  std::vector<Indgang> lag{{start, start}};
  Soegte soegte;
  Indgang slut{nullptr, nullptr};
  int dybde = 0;
  bool fundet = false;
  do {
    ++dybde;
    for (const Indgang& e : lag) {
      soegte.tilfoej(e);
      if (e.f->findesNpc(navn)) {
        slut = e;
        fundet = true;
      }
    }
    lag = nyBuffer(lag, soegte);
  } while (!fundet && !lag.empty());

  std::ostringstream ud;
  if (!fundet) {
    ud << "hmm, er du sikker paa at der findes en person i spillet med det navn ? eller proever "
          "du at snyde ??";
    return ud.str();
  }
  int minutter = 20 * dybde, dage = 0, timer = 0;
  while (minutter > 1440) {
    ++dage;
    minutter -= 1440;
  }
  while (minutter > 60) {
    ++timer;
    minutter -= 60;
  }
  ud << "for at komme til hurtigst til " << navn << ", skal du gaa foelgende vej:\n"
     << "det vil tage dig minimun ";
  if (dage != 0) ud << dage << " dage ";
  if (timer != 0) ud << timer << " timer og ";
  ud << minutter << "min at komme til din destination\n";
  std::vector<int> vejen;
  if (slut.f != start) {
    vejen.push_back(retningTil(slut.udg, slut.f));
    for (Indgang aktuel = slut; aktuel.udg != start;) {
      for (const Indgang& e : soegte.indgange) {
        if (e.f == aktuel.udg) {
          aktuel = e;
          break;
        }
      }
      vejen.push_back(retningTil(aktuel.udg, aktuel.f));
    }
  }
  for (; !vejen.empty(); vejen.pop_back()) ud << "-> " << Felt::kRetningsOrd[vejen.back()] << " ";
  return ud.str();
}

// The entries of layers 1 to r, every way in kept.
std::vector<std::vector<Indgang>> simpleLag(Felt* start, int r) {
  std::vector<std::vector<Indgang>> alle;
  std::vector<Indgang> lag{{start, start}};
  Soegte soegte;
  for (int dybde = 0; dybde < r; ++dybde) {
    for (const Indgang& e : lag) soegte.tilfoej(e);
    lag = nyBuffer(lag, soegte);
    alle.push_back(lag);
  }
  return alle;
}

int simpelFare(Felt* start) {
  const auto lag = simpleLag(start, 2);
  int fare = 1;
  for (std::size_t i = 0; i < lag.size(); ++i) {
    for (const Indgang& e : lag[i]) {
      if (e.f->erDerVaesner()) fare += i == 0 ? 10 : 5;
    }
  }
  return fare;
}

std::vector<Felt*> simpleFelterIndenForRadius(Felt* start, int r) {
  std::vector<Felt*> felter;
  for (const auto& lag : simpleLag(start, r)) {
    for (const Indgang& e : lag) felter.push_back(e.f);
  }
  return felter;
}

// ---- The comparison ----------------------------------------------------------------------------

std::string spilletsFind(Rutesoegning& soegning, Felt* start, const std::string& navn) {
  test::FangUd ud;
  skrivVejvisning(ud, navn, soegning.find(start, navn));
  return ud.tekst();
}

// Compares every answer from `start`; returns false at the first difference, with a failure.
bool sammenlign(Rutesoegning& soegning, Felt* start, const std::string& hvor) {
  for (const char* navn : {"Ole", "Bo", "Ingen"}) {
    EXPECT_EQ(spilletsFind(soegning, start, navn), simpelFind(start, navn)) << hvor << navn;
  }
  EXPECT_EQ(soegning.fare(start), simpelFare(start)) << hvor;
  for (int r = 0; r <= 3; ++r) {
    EXPECT_EQ(soegning.felterIndenForRadius(start, r), simpleFelterIndenForRadius(start, r))
        << hvor << "radius " << r;
  }
  return !testing::Test::HasFailure();
}

TEST(RuteLag, SvarerSomSoegningenDerGemmerHverVejPaaTilfaeldigeKort) {
  Terningmotor motor;
  std::mt19937 tal(20261212);
  auto under = [&tal](int n) { return static_cast<int>(tal() % static_cast<unsigned>(n)); };
  for (int kort = 0; kort < 2000; ++kort) {
    Kort k;
    const int antal = 1 + under(40);
    const std::vector<Felt*> rum = k.nye(antal);
    // From sparse maps with persons out of reach to dense ones with many ways into each room.
    const int taethed = 1 + under(5);
    for (Felt* f : rum) {
      for (int d = 0; d < Felt::kRetninger; ++d) {
        if (under(6) < taethed) Kort::link(f, d, rum[under(antal)]);
      }
    }
    for (int i = under(4); i > 0; --i) k.person(rum[under(antal)], "Ole");
    for (int i = under(2); i > 0; --i) k.person(rum[under(antal)], "Bo");
    for (int i = under(antal); i > 0; --i) Kort::monster(motor, rum[under(antal)]);

    Rutesoegning soegning{Rumnet(rum)};
    for (int s = 0; s < 3; ++s) {
      const int start = under(antal);
      if (!sammenlign(
              soegning, rum[start],
              "map " + std::to_string(kort) + ", start room " + std::to_string(start) + ": ")) {
        return;
      }
    }
  }
}

TEST(RuteLag, SvarerSomSoegningenDerGemmerHverVejISmaaGitre) {
  Terningmotor motor;
  for (int side = 1; side <= 6; ++side) {
    // Passages both ways; ost is x + 1, syd is y + 1. Persons in two corners, monsters on the
    // diagonal.
    Kort k;
    const std::vector<Felt*> rum = k.nye(side * side);
    auto felt = [&](int x, int y) { return rum[y * side + x]; };
    for (int y = 0; y < side; ++y) {
      for (int x = 0; x < side; ++x) {
        if (x + 1 < side) Kort::gang(felt(x, y), test::kOst, felt(x + 1, y));
        if (y + 1 < side) Kort::gang(felt(x, y), test::kSyd, felt(x, y + 1));
        if (x == y) Kort::monster(motor, felt(x, y));
      }
    }
    k.person(felt(side - 1, side - 1), "Ole");
    k.person(felt(side - 1, 0), "Ole");
    k.person(felt(0, side - 1), "Bo");
    Rutesoegning soegning{Rumnet(rum)};
    for (std::size_t start = 0; start < rum.size(); ++start) {
      if (!sammenlign(soegning, rum[start],
                      std::to_string(side) + "x" + std::to_string(side) + ", start room " +
                          std::to_string(start) + ": ")) {
        return;
      }
    }
  }
}

TEST(RuteLag, EtStortGitterSoegesHurtigt) {
  // 300 x 300 rooms: the plain search would hold about 10^178 entries in its last layer.
  constexpr int kSide = 300;
  Kort k;
  const std::vector<Felt*> rum = k.nye(kSide * kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      if (x + 1 < kSide) Kort::link(rum[y * kSide + x], test::kOst, rum[y * kSide + x + 1]);
      if (y + 1 < kSide) Kort::link(rum[y * kSide + x], test::kSyd, rum[(y + 1) * kSide + x]);
    }
  }
  k.person(rum.back(), "Ole");
  Rutesoegning soegning{Rumnet(rum)};
  const Rutesoegning::Rute& rute = soegning.find(rum.front(), "Ole");
  EXPECT_TRUE(rute.fundet);
  EXPECT_EQ(rute.lag, 2 * (kSide - 1) + 1);
  // The last step follows the last way in, from the room to the left; every step before it the
  // first way in, which comes from above, and in the top row from the left.
  std::vector<int> forventet(kSide - 2, test::kOst);
  forventet.insert(forventet.end(), kSide - 1, test::kSyd);
  forventet.push_back(test::kOst);
  EXPECT_EQ(rute.retninger, forventet);
}

}  // namespace
