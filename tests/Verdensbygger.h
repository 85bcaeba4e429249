#pragma once

// Small worlds for the tests: the eleven data files of a world written to a temporary folder and
// loaded, and rooms linked by hand for the tests of a single room and its search.

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Datakilde.h"
#include "Felt.h"
#include "Hjaelp.h"
#include "Npc.h"
#include "Rutesoegning.h"
#include "Vaesen.h"
#include "Verden.h"

namespace test {

enum Retning { kNord = 0, kOst = 1, kSyd = 2, kVest = 3, kOp = 4, kNed = 5 };

// The contents of a world's data files, in the order the world reads them. A file left empty
// reads as an empty file.
struct Verdensfiler {
  std::string verden;
  std::string rustninger;
  std::string skjolde;
  std::string vaaben;
  std::string monstre;
  std::string ting;
  std::string npcer;
  std::string mlink;
  std::string vlink;
  std::string rlink;
  std::string slink;
};

struct ByggetVerden {
  std::unique_ptr<Verden> verden;
  // Everything the loading wrote to standard output.
  std::string udskrift;
};

inline Datakilde somTekster(const Verdensfiler& f) {
  const Datafilnavne n;
  return Datakilde::fraTekster({{n.verden, f.verden},
                                {n.rustninger, f.rustninger},
                                {n.skjolde, f.skjolde},
                                {n.vaaben, f.vaaben},
                                {n.monstre, f.monstre},
                                {n.ting, f.ting},
                                {n.npcer, f.npcer},
                                {n.mlink, f.mlink},
                                {n.vlink, f.vlink},
                                {n.rlink, f.rlink},
                                {n.slink, f.slink}});
}

// The world rolls `motor`, which outlives it.
inline ByggetVerden bygVerden(Terningmotor& motor, const Verdensfiler& f) {
  FangUd ud;
  auto verden = std::make_unique<Verden>(ud, motor, somTekster(f));
  return {std::move(verden), ud.tekst()};
}

// The same world written as files to a folder and loaded by their paths.
inline ByggetVerden bygVerdenFraFiler(Terningmotor& motor, const Verdensfiler& f) {
  const TempMappe mappe;
  FangUd ud;
  auto verden = std::make_unique<Verden>(
      ud, motor, mappe.skriv("verden.csv", f.verden), mappe.skriv("ting-armor.csv", f.rustninger),
      mappe.skriv("ting-vaaben.csv", f.vaaben), mappe.skriv("monster.csv", f.monstre),
      mappe.skriv("ting.csv", f.ting), mappe.skriv("mlink.csv", f.mlink),
      mappe.skriv("vLink.csv", f.vlink), mappe.skriv("rLink.csv", f.rlink),
      mappe.skriv("npc.csv", f.npcer), mappe.skriv("sLink.csv", f.slink),
      mappe.skriv("ting-skjold.csv", f.skjolde));
  return {std::move(verden), ud.tekst()};
}

// A room line with title "t<id>" and description "b<id>"; exits in the order nord, ost, syd,
// vest, op, ned.
inline std::string rumLinje(int id, std::array<int, 6> udgange = {}, int sikker = 0) {
  std::string linje = std::to_string(id) + ";t" + std::to_string(id) + ";b" + std::to_string(id);
  for (int u : udgange) linje += ";" + std::to_string(u);
  return linje + ";" + std::to_string(sikker) + ";\n";
}

// A monster line without hit dice, so loading it rolls nothing: its hit points are `liv`.
inline std::string monsterLinje(int id, const std::string& art, int niveau, int liv = 4,
                                int vaaben = 0, int rustning = 0, int skjold = 0) {
  auto s = [](int i) { return std::to_string(i) + ";"; };
  return s(id) + art + ";" + s(7) + s(rustning) + s(0) + s(liv) + s(19) + s(1) + s(vaaben) +
         s(niveau) + s(10) + s(1) + s(4) + s(skjold) + "\n";
}

// A person line: stands in room `start` and watches monster `monster` in room `monsterRum`.
inline std::string npcLinje(const std::string& navn, int start, int monster, int monsterRum) {
  return navn + ";" + std::to_string(start) + ";" + std::to_string(monster) + ";" +
         std::to_string(monsterRum) + ";hej;tak;farvel;svar;50;\n";
}

// The route search over the rooms reachable from `start`, numbered in the order a search by
// exits meets them.
inline Rutesoegning soegningFra(Felt* start) {
  std::vector<Felt*> rum{start};
  for (std::size_t i = 0; i < rum.size(); ++i) {
    for (int d = 0; d < Felt::kRetninger; ++d) {
      Felt* n = rum[i]->udgang(d);
      if (std::find(rum.begin(), rum.end(), n) == rum.end()) rum.push_back(n);
    }
  }
  return Rutesoegning(Rumnet(rum));
}

// What a reader wrote after its label, up to the next line end.
inline std::string afsnit(const std::string& udskrift, const std::string& label) {
  const std::size_t start = udskrift.find("\n" + label);
  if (start == std::string::npos) return "<" + label + " mangler>";
  const std::size_t fra = start + 1 + label.size();
  return udskrift.substr(fra, udskrift.find('\n', fra) - fra);
}

// A monster without hit dice: creating or copying it rolls nothing.
inline Vaesen nytMonster(Terningmotor& motor, const std::string& art, int niveau = 1, int liv = 4) {
  return Vaesen(motor, art, niveau, 0, liv, 19, 1, 7, 10, 1, 4);
}

// A stand-in for the player: notes the danger of every rest it is asked to take and the
// experience it is given. Its rest is disturbed when `forstyrres` says so.
class Optager : public Vaesen {
 public:
  explicit Optager(Terningmotor& motor, int niveau = 1, bool forstyrres = false, int liv = 10)
      : Vaesen(motor, "optager", niveau, 0, liv, 20, 1, 10, 0, 1, 2), forstyrres_(forstyrres) {}
  bool hvil(int sand) override {
    farer.push_back(sand);
    return forstyrres_;
  }
  void tildelErf(fortaeller::Fortaeller&, int i) override { erfaring += i; }
  std::vector<int> farer;
  int erfaring = 0;

 private:
  bool forstyrres_;
};

// Rooms made and linked by hand. Persons placed here watch a monster in a room no exit leads to,
// so that the watched monster stays out of every search.
class Kort {
 public:
  Kort() : bur_(std::make_unique<Felt>("bur", "bur", false)) {}

  Felt* nyt(bool sikker = false) {
    const std::string n = std::to_string(felter_.size());
    felter_.push_back(std::make_unique<Felt>("t" + n, "b" + n, sikker));
    return felter_.back().get();
  }
  std::vector<Felt*> nye(int antal) {
    std::vector<Felt*> f;
    for (int i = 0; i < antal; ++i) f.push_back(nyt());
    return f;
  }
  static void link(Felt* fra, int retning, Felt* til) {
    fortaeller::Stille stille;
    fra->vedhaeftFelt(stille, retning, til);
  }
  // A passage both ways: `retning` from `a` to `b` and the opposite way back.
  static void gang(Felt* a, int retning, Felt* b) {
    static constexpr int kModsat[] = {kSyd, kVest, kNord, kOst, kNed, kOp};
    link(a, retning, b);
    link(b, kModsat[retning], a);
  }
  void person(Felt* f, const std::string& navn) {
    Npc n(navn, "hej", "tak", "farvel", "svar", 10);
    Vaesen v = nytMonster(terninger_, "vagt");
    f->indsaetNpc(&n, bur_.get(), &v);
  }
  static void monster(Terningmotor& motor, Felt* f, const std::string& art = "ork") {
    Vaesen v = nytMonster(motor, art);
    f->indsaetVaesen(&v);
  }

 private:
  std::unique_ptr<Felt> bur_;
  // The dice of the guards and monsters placed, which never roll.
  Terningmotor terninger_;
  std::vector<std::unique_ptr<Felt>> felter_;
};

}  // namespace test
