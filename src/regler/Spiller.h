#pragma once

#include <array>
#include <string>

#include "Dataformater.h"
#include "Datakilde.h"
#include "Tal.h"
#include "Vaesen.h"

// The player character: a creature with a name, experience and levels from the level table,
// courage, and the game clock in minutes.
class Spiller : public Vaesen {
 public:
  static constexpr int kRaekker = 20;
  // The plan of the fields the level table's reader takes.
  static datafiler::Feltplan levelplan();

  // The player's part of a kept game; the level table is the world's and is not kept.
  struct Gemt : Vaesen::Gemt {
    std::string navn;
    int erfaring = 0;
    int mod = 0;
    int maxMod = 0;
    bool operator==(const Gemt&) const = default;
  };

  // Reads the level table from `levelFil` and applies the level rows up to `niveau`.
  Spiller(Terningmotor& terninger, std::string navn, int niveau, int THACo, int antalAngreb,
          int baseAc, const std::string& levelFil = std::string("dat/") + datafiler::kLevel);
  // The same with the level table's text, read already.
  Spiller(Terningmotor& terninger, std::string navn, int niveau, int THACo, int antalAngreb,
          int baseAc, const Filtekst& levelTabel);

  std::string hentNavn() const { return navn_; }
  void tildelErf(fortaeller::Fortaeller& f, int i) override;
  void fradelErf(int i);
  int hentErfaring() const { return erfaring_; }
  int hentErfaringTilNaeste() const { return xpTabel_[niveau_]; }
  int hentErfaringTilSidsteNiveau() const;
  int hentMaxNiveau() const { return _maxNiveau; }

  void setLiv(int i) { liv_ = i; }
  void setMod(int i) { mod_ = i; }
  int hentMod() const { return mod_; }
  int hentMaxMod() const { return maxMod_; }
  int hentMinSkade() const;
  int hentMaxSkade() const;

  // Rests up to eight hours; `sand` is the chance in percent per hour of being disturbed.
  // Returns whether the rest was disturbed.
  bool hvil(int sand) override;

  void tik() { tik_ = tal::plus(tik_, 1); }
  void flytTik();
  int hentTik() const { return tik_; }
  void udsTik(fortaeller::Fortaeller& f) const;
  void slutUdsTik(fortaeller::Fortaeller& f) const;

  // The player's blow; a kill earns the target's experience and 15 courage.
  bool angrib(fortaeller::Fortaeller& f, Vaesen* maal);

  Gemt gem() const;
  // The player as kept in `g`; its level must be one the level table has a row for.
  void genopret(const Gemt& g);

 private:
  void plusNiveau() override;
  std::string alias() const override { return navn_; }
  void laesLevelTabel(std::string_view tekst);
  void stigLevel(int i);

  std::string navn_;
  int _maxNiveau = 1;
  int erfaring_ = 0;
  std::array<int, kRaekker> xpTabel_{};
  std::array<int, kRaekker> antalLivsTerninger_{};
  std::array<int, kRaekker> bonusTilLivsPoint_{};
  std::array<int, kRaekker> antalOejne_{};
  int mod_ = 75;
  int maxMod_ = 100;
};
