// The route search keeps each room once per layer. The plain search keeps one entry for every way
// into a room, which in a grid grows exponentially; this compares the two on many random maps
// (one-way exits, exits to the room itself, two exits to one neighbour, several persons of one
// name) and requires the same answer to the byte.

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "Felt.h"
#include "Hjaelp.h"
#include "Npc.h"
#include "Vaesen.h"

namespace {

const char* const kRetningsTekst[] = {"-> nord ", "-> ost ", "-> syd ",
                                      "-> vest ", "-> op ",  "-> ned "};

// The search as the plain rules describe it: every way into a room is an entry of its layer.
std::string simpelRute(Felt* start, const std::string& navn) {
  std::vector<Felt::ss> lag{{start, start}};
  std::vector<Felt::ss> soegte;
  Felt::ss slut;
  int dybde = 0;
  bool fundet = false;
  auto soegt = [&soegte](const Felt* f) {
    for (const Felt::ss& e : soegte) {
      if (e.f == f) return true;
    }
    return false;
  };
  while (true) {
    ++dybde;
    for (const Felt::ss& e : lag) {
      soegte.push_back(e);
      if (e.f->findesNpc(navn)) {
        slut = e;
        fundet = true;
      }
    }
    std::vector<Felt::ss> kandidater;
    for (const Felt::ss& e : lag) {
      for (int d = 0; d < Felt::kRetninger; ++d) {
        if (e.f->udgang(d) != e.f) kandidater.push_back({e.f->udgang(d), e.f});
      }
    }
    lag.clear();
    for (const Felt::ss& k : kandidater) {
      if (!soegt(k.f)) lag.push_back(k);
    }
    if (fundet || lag.empty()) break;
  }
  if (!fundet) return "ikke fundet";
  auto retning = [](Felt* fra, Felt* til) {
    for (int d = 0; d < Felt::kRetninger; ++d) {
      if (fra->udgang(d) == til) return d;
    }
    return -1;
  };
  std::ostringstream ud;
  ud << dybde << ":";
  std::vector<int> vej;
  if (slut.f != start) {
    vej.push_back(retning(slut.udg, slut.f));
    for (Felt::ss aktuel = slut; aktuel.udg != start;) {
      for (const Felt::ss& e : soegte) {
        if (e.f == aktuel.udg) {
          aktuel = e;
          break;
        }
      }
      vej.push_back(retning(aktuel.udg, aktuel.f));
    }
  }
  for (auto r = vej.rbegin(); r != vej.rend(); ++r) ud << kRetningsTekst[*r];
  return ud.str();
}

// What the game's own search printed, in the same short form.
std::string spilletsRute(Felt* start, const std::string& navn) {
  test::FangUd ud;
  if (!start->find(navn)) return "ikke fundet";
  const std::string tekst = ud.tekst();
  const std::string foer = "det vil tage dig minimun ";
  std::size_t p = tekst.find(foer) + foer.size();
  // Turn the walking time back into layers, so that both forms can be compared.
  int dage = 0, timer = 0, minutter = 0;
  std::istringstream tid(tekst.substr(p));
  std::string ord;
  int tal = 0;
  while (tid >> tal >> ord) {
    if (ord == "dage") {
      dage = tal;
    } else if (ord == "timer") {
      timer = tal;
      tid >> ord;
    } else {
      minutter = tal;
      break;
    }
  }
  const int lag = (dage * 1440 + timer * 60 + minutter) / 20;
  return std::to_string(lag) + ":" + tekst.substr(tekst.find('\n', p) + 1);
}

TEST(RuteLag, SvarerSomSoegningenDerGemmerHverVejPaaTilfaeldigeKort) {
  std::mt19937 tilfaeldig(20261212);
  const Vaesen vagt("Rotte", 0, 0, 1, 20, 1, 10, 0, 1, 1);
  const Npc person("Ole", "a", "b", "c", "d", 0);
  for (int kort = 0; kort < 300; ++kort) {
    const int antal = 2 + static_cast<int>(tilfaeldig() % 14);
    std::vector<std::unique_ptr<Felt>> rum;
    for (int i = 0; i < antal; ++i) rum.push_back(std::make_unique<Felt>("r", "r", false));
    for (int i = 0; i < antal; ++i) {
      for (int d = 0; d < Felt::kRetninger; ++d) {
        if (tilfaeldig() % 3 == 0) rum[i]->vedhaeftFelt(d, rum[tilfaeldig() % antal].get());
      }
    }
    const int personer = 1 + static_cast<int>(tilfaeldig() % 3);
    for (int i = 0; i < personer; ++i) {
      Felt* hvor = rum[tilfaeldig() % antal].get();
      hvor->indsaetNpc(const_cast<Npc*>(&person), hvor, const_cast<Vaesen*>(&vagt));
    }
    for (int start = 0; start < antal; ++start) {
      ASSERT_EQ(spilletsRute(rum[start].get(), "Ole"), simpelRute(rum[start].get(), "Ole"))
          << "map " << kort << ", start room " << start;
    }
  }
}

TEST(RuteLag, EtStortGitterSoegesHurtigt) {
  // 40 x 40 rooms: the plain search would hold about 10^22 entries in its last layer.
  constexpr int kSide = 40;
  std::vector<std::unique_ptr<Felt>> rum;
  for (int i = 0; i < kSide * kSide; ++i) rum.push_back(std::make_unique<Felt>("r", "r", false));
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      Felt* f = rum[y * kSide + x].get();
      if (x + 1 < kSide) f->vedhaeftFelt(1, rum[y * kSide + x + 1].get());
      if (y + 1 < kSide) f->vedhaeftFelt(2, rum[(y + 1) * kSide + x].get());
    }
  }
  const Vaesen vagt("Rotte", 0, 0, 1, 20, 1, 10, 0, 1, 1);
  Npc person("Ole", "a", "b", "c", "d", 0);
  Felt* hjoerne = rum.back().get();
  hjoerne->indsaetNpc(&person, hjoerne, const_cast<Vaesen*>(&vagt));
  test::FangUd ud;
  EXPECT_TRUE(rum.front()->find("Ole"));
  EXPECT_NE(ud.tekst().find("det vil tage dig minimun 1 dage 2 timer og 20min"), std::string::npos);
}

}  // namespace
