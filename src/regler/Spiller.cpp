/*
 * The player as a Vaesen with a name, experience, courage and a clock in minutes. The level table
 * is read once at construction; each reached level applies its row, adding hit points and setting
 * THAC0. Experience from kills and persons may raise the level one step per award. Resting and
 * moving advance the clock, which prints as a date or as total time played. gem() and genopret()
 * carry the player's own fields on top of the Vaesen's.
 */
#include "Spiller.h"

#include <algorithm>
#include <utility>

#include "Datafil.h"
#include "Tal.h"
#include "Ting.h"
#include "fortaeller/Fortaeller.h"

using fortaeller::Fortaeller;
using fortaeller::Tekstart;

namespace {

// A short row is still a row: the fields it lacks read as 0.
struct Levelfelter {
  // Constructing this asks the plan for each level-table column, which is all levelplan() needs to
  // fill a plan.
  explicit Levelfelter(datafiler::Feltplan& p)
      : antal(p.antal()),
        erfaring(p("erfaring")),
        livsterninger(p("antal livsterninger")),
        bonusliv(p("bonusliv")),
        oejne(p("\xf8jne pr. terning")) {}
  int antal, erfaring, livsterninger, bonusliv, oejne;
};

constexpr int kMinPerTime = 60;
constexpr int kMinPerDag = 24 * kMinPerTime;
constexpr int kMinPerMaaned = 30 * kMinPerDag;
constexpr int kMinPerAar = 12 * kMinPerMaaned;

// Splits minutes using 30-day months and 12-month years; 1500 minutes give 1 day, 1 hour, 0
// minutes.
struct Kalender {
  explicit Kalender(int tik)
      : aar(tik / kMinPerAar),
        maaneder(tik % kMinPerAar / kMinPerMaaned),
        dage(tik % kMinPerMaaned / kMinPerDag),
        timer(tik % kMinPerDag / kMinPerTime),
        min(tik % kMinPerTime) {}
  int aar, maaneder, dage, timer, min;
};

// A zero part is left out; exactly 1 takes the singular word.
void skrivDel(Fortaeller::Stykke& ud, int antal, const char* ental, const char* flertal) {
  if (antal != 0) ud << antal << (antal == 1 ? ental : flertal);
}

}  // namespace

Spiller::Spiller(Terningmotor& terninger, std::string navn, int niveau, int THACo, int antalAngreb,
                 int baseAc, const std::string& levelFil)
    : Spiller(terninger, std::move(navn), niveau, THACo, antalAngreb, baseAc,
              Datakilde::fraMappe({}).hent(levelFil)) {}

Spiller::Spiller(Terningmotor& terninger, std::string navn, int niveau, int THACo, int antalAngreb,
                 int baseAc, const Filtekst& levelTabel)
    : Vaesen(terninger, "Menneske", niveau, 0, 0, THACo, antalAngreb, baseAc, 0, 1, 2),
      navn_(std::move(navn)) {
  laesLevelTabel(levelTabel.tekst);
  // A player made at level n gets rows 0 to n-1, never more than kRaekker.
  for (int i = 0; i < std::min(niveau, kRaekker); ++i) stigLevel(i);
}

datafiler::Feltplan Spiller::levelplan() {
  datafiler::Feltplan plan(datafiler::kLevel);
  Levelfelter{plan};
  return plan;
}

void Spiller::laesLevelTabel(std::string_view tekst) {
  datafiler::Feltplan plan(datafiler::kLevel);
  const Levelfelter r(plan);
  int linie = 0;
  delLinjer(tekst, r.antal, [&](const Linje& l) {
    // Rows past kRaekker are read but ignored.
    if (linie >= kRaekker) return;
    xpTabel_[linie] = l.tal(r.erfaring);
    antalLivsTerninger_[linie] = l.tal(r.livsterninger);
    bonusTilLivsPoint_[linie] = l.tal(r.bonusliv);
    antalOejne_[linie] = l.tal(r.oejne);
    // A die without eyes is never rolled.
    if (antalOejne_[linie] <= 0) antalLivsTerninger_[linie] = 0;
    ++linie;
  });
  // Reaching level n applies row n, so the last row read is the highest level.
  _maxNiveau = std::max(1, linie - 1);
}

void Spiller::stigLevel(int i) {
  // Row 0 gives a fixed 10 hit points and leaves THAC0 alone.
  if (i == 0) {
    plusmaxLiv(10);
    plusLiv(10);
    return;
  }
  const int oejne = antalOejne_[i];
  // Each die costs four throws of the row's eyes, only the last counted.
  const int liv = ::Terning::sum(antalLivsTerninger_[i], oejne, [this, oejne] {
    for (int ryst = 0; ryst < 3; ++ryst) slaa(oejne);
    return slaa(oejne);
  });
  const int h = tal::plus(liv, bonusTilLivsPoint_[i]);
  plusmaxLiv(h);
  plusLiv(h);
  // Row 3, for instance, sets THAC0 to 18.
  setThaco(21 - i);
}

void Spiller::tildelErf(Fortaeller& f, int i) {
  erfaring_ = tal::plus(erfaring_, i);
  f(Tekstart::prosa) << "du faar : " << i << " EP\n";
  // xpTabel_[niveau_] is the threshold to leave the current level: at level 1, reaching
  // xpTabel_[1] raises to level 2 and applies row 2.
  if (niveau_ < _maxNiveau && erfaring_ >= xpTabel_[niveau_]) {
    ++niveau_;
    stigLevel(niveau_);
    f(Tekstart::prosa) << "Tillykke du er steget du er nu niveau " << niveau_ << "\n";
  }
}

void Spiller::fradelErf(int i) {
  erfaring_ = tal::minus(erfaring_, i);
}

int Spiller::hentErfaringTilSidsteNiveau() const {
  // The experience the current level required; a level-1 player needed none.
  return niveau_ <= 1 ? 0 : xpTabel_[niveau_ - 1];
}

// Raises only the number; no row is applied.
void Spiller::plusNiveau() {
  ++niveau_;
}

// Bare hands do 1 to 2 damage.
int Spiller::hentMinSkade() const {
  return vaaben_ ? hentHoejre()->hentMinSkade() : 1;
}

int Spiller::hentMaxSkade() const {
  return vaaben_ ? hentHoejre()->hentMaxSkade() : 2;
}

bool Spiller::hvil(int sand) {
  bool spawn = false;
  int tidgaet = 0;
  int p = 0;
  bool sover = true;
  // Up to eight hours: the eighth pass sets sover false but still counts its hour. Each hour one
  // d100 counts and six more are thrown away; a roll at or below `sand` wakes the player to a
  // spawn, e.g. in the third hour after 180 minutes, without healing.
  while (sover) {
    if (++p > 7) sover = false;
    const int d100 = slaa(100);
    for (int ryst = 0; ryst < 6; ++ryst) slaa(100);
    if (d100 <= sand) {
      sover = false;
      spawn = true;
    }
    tidgaet += kMinPerTime;
  }
  // A level-1 player always counts as having slept eight hours, and so heals fully.
  if (niveau_ == 1) tidgaet = 8 * kMinPerTime;
  if (tidgaet == 8 * kMinPerTime) plusLiv(hentMaxLiv());
  tik_ = tal::plus(tik_, tidgaet);
  return spawn;
}

void Spiller::flytTik() {
  // Each move costs one point of courage and 19 minutes.
  --mod_;
  tik_ = tal::plus(tik_, 19);
}

void Spiller::udsTik(Fortaeller& f) const {
  const Kalender k(tik_);
  f(Tekstart::prosa) << "Dato: " << k.dage + 1 << "/" << k.maaneder + 1 << "-" << k.aar + 1312
                     << "  klokken er : " << k.timer << ":" << k.min;
}

void Spiller::slutUdsTik(Fortaeller& f) const {
  // No time passed at all: a taunt instead of the summary.
  if (tik_ == 0) {
    f(Tekstart::prosa) << "Hvad sker der. HVORFOR DET.?\n"
                          "Muligvis er det fordi du ikke har overlevet til level 2 ???\n"
                          "HeHeHeHeHe din nisse, comon man. tag dig sammen!\n";
    f.pause();
    return;
  }
  const Kalender k(tik_);
  auto ud = f(Tekstart::prosa);
  ud << "Ialt spiller du : ";
  skrivDel(ud, k.aar, " aar ", " aar ");
  skrivDel(ud, k.maaneder, " maaned ", " maaneder ");
  skrivDel(ud, k.dage, " dag ", " dage ");
  skrivDel(ud, k.timer, " time ", " timer ");
  skrivDel(ud, k.min, " min ", " minuter ");
}

bool Spiller::angrib(Fortaeller& f, Vaesen* maal) {
  const bool lever = Vaesen::angrib(f, maal);
  // A kill earns the target's EP and 15 courage, capped at maxMod_.
  if (!lever) {
    tildelErf(f, maal->hentEP());
    mod_ = std::min(tal::plus(mod_, 15), maxMod_);
  }
  return lever;
}

Spiller::Gemt Spiller::gem() const {
  return {Vaesen::gem(), navn_, erfaring_, mod_, maxMod_};
}

void Spiller::genopret(const Gemt& g) {
  // The Vaesen part is restored first, then the player's own fields.
  Vaesen::genopret(g);
  navn_ = g.navn;
  erfaring_ = g.erfaring;
  mod_ = g.mod;
  maxMod_ = g.maxMod;
}
