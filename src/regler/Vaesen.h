#pragma once

#include <cstdint>
#include <string>

#include "Terning.h"

class Ting;
namespace fortaeller {
class Fortaeller;
}

// A creature: every monster, and the base of the player. Hit points are rolled from the hit dice
// (8 eyes each) at construction and again for every copy.
class Vaesen : private Terning {
 public:
  // Everything a creature must keep to stand again as it stood. An empty slot holds nullptr.
  struct Gemt {
    std::string art;
    int niveau = 0;
    int liv = 0;
    int maxLiv = 0;
    int thaco = 0;
    int antalAngreb = 0;
    int baseAc = 0;
    int livsTerninger = 0;
    int plusTilLiv = 0;
    int ePVaerdi = 0;
    int uVMinSkade = 0;
    int uVMaxSkade = 0;
    int tik = 0;
    Ting* hoejre = nullptr;
    Ting* krop = nullptr;
    Ting* venstre = nullptr;
    bool operator==(const Gemt&) const = default;
  };

  Vaesen(Terningmotor& terninger, std::string art, int niveau, int livsTerninger, int plusTilLiv,
         int THACo, int antalAngreb, int baseAc, int ePVaerdi, int uVMinSkade, int uVMaxSkade);
  // A copy is a new creature of the same kind: it rolls hit points of its own and holds the very
  // same item objects as the original.
  Vaesen(const Vaesen& v);
  // The creature that was kept in `g`, as it stood: no hit points are rolled.
  Vaesen(Terningmotor& terninger, const Gemt& g);
  Vaesen& operator=(const Vaesen&) = delete;
  virtual ~Vaesen() = default;

  virtual bool hvil(int i);
  virtual void tildelErf(fortaeller::Fortaeller& f, int i);
  virtual void plusNiveau();

  std::string hentArt() const { return art_; }
  int hentNiveau() const { return niveau_; }
  int hentLiv() const { return liv_; }
  int hentMaxLiv() const { return maxLiv_; }
  int hentThaco() const { return thaco_; }
  int hentAc() const { return baseAc_; }
  int hentAcMod() const;
  int hentEP() const { return ePVaerdi_; }
  // The item in a slot; throws the message "Ingen ting" when the slot is empty.
  Ting* hentHoejre() const;
  Ting* hentKrop() const;
  Ting* hentVenstre() const;
  std::string tilstand() const;
  std::string sidsteOrd() const;
  Gemt gem() const;
  // Advanced by every change this class's own members make to what gem() holds, so that a room
  // knows when a monster in it changed without comparing it. What Spiller changes of its own is
  // not counted: a player is compared whole.
  std::uint64_t revision() const { return revision_; }

  void plusLiv(int i);
  void plusmaxLiv(int i);
  // Takes up `t`; a plain item is not worn but read, and its text told to `f`.
  void brugTing(fortaeller::Fortaeller& f, Ting* t);

  // One exchange in which this creature strikes at `maal`; returns whether `maal` still stands.
  bool angrib(fortaeller::Fortaeller& f, Vaesen* maal);
  // A monster's turn against `v`; returns whether `v` still stands.
  bool tik(fortaeller::Fortaeller& f, Vaesen* v);

  bool vaaben_ = false;
  bool rustning_ = false;
  bool skjold_ = false;

 protected:
  void setThaco(int i) {
    thaco_ = i;
    ++revision_;
  }
  void genopret(const Gemt& g);
  using Terning::slaa;

  int tik_ = 0;
  int niveau_;
  int liv_ = 0;

 private:
  // The name combat messages use: the kind for a monster, the player's own name for the player.
  virtual std::string alias() const;
  // Resolves one blow of `v` against this creature; returns whether this creature still stands.
  bool forsvar(fortaeller::Fortaeller& f, Vaesen* v);
  int rulLiv() const;

  std::uint64_t revision_ = 0;
  std::string art_;
  Ting* hoejreHaand_ = nullptr;
  Ting* venstreHaand_ = nullptr;
  Ting* krop_ = nullptr;
  int thaco_;
  int antalAngreb_;
  int baseAc_;
  int maxLiv_ = 0;
  int livsTerninger_;
  int plusTilLiv_;
  int ePVaerdi_;
  int uVMinSkade_;
  int uVMaxSkade_;
};
