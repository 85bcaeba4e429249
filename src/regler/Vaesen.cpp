/*
 * Implements the creature: construction and copying roll hit points from hit dice of eight eyes,
 * gem and genopret move every kept field into and out of a Gemt, and combat runs from tik through
 * angrib to the target's forsvar, which rolls and applies one blow. Equipment is held as borrowed
 * Ting pointers with a flag per slot. Members that change what gem holds advance revision_.
 */
#include "Vaesen.h"

#include <utility>

#include "Besked.h"
#include "Tal.h"
#include "Ting.h"
#include "fortaeller/Fortaeller.h"

using fortaeller::Fortaeller;
using fortaeller::Tekstart;

Vaesen::Vaesen(Terningmotor& terninger, std::string art, int niveau, int livsTerninger,
               int plusTilLiv, int THACo, int antalAngreb, int baseAc, int ePVaerdi, int uVMinSkade,
               int uVMaxSkade)
    : Terning(terninger),
      niveau_(niveau),
      art_(std::move(art)),
      thaco_(THACo),
      antalAngreb_(antalAngreb),
      baseAc_(baseAc),
      livsTerninger_(livsTerninger),
      plusTilLiv_(plusTilLiv),
      ePVaerdi_(ePVaerdi),
      uVMinSkade_(uVMinSkade),
      uVMaxSkade_(uVMaxSkade) {
  maxLiv_ = rulLiv();
  liv_ = maxLiv_;
}

// tik_ and revision_ start at 0 rather than being copied. Hit points are rolled anew from the
// original's engine, because the copied Terning keeps its engine pointer.
Vaesen::Vaesen(const Vaesen& v)
    : Terning(v),
      vaaben_(v.vaaben_),
      rustning_(v.rustning_),
      skjold_(v.skjold_),
      niveau_(v.niveau_),
      art_(v.art_),
      hoejreHaand_(v.hoejreHaand_),
      venstreHaand_(v.venstreHaand_),
      krop_(v.krop_),
      thaco_(v.thaco_),
      antalAngreb_(v.antalAngreb_),
      baseAc_(v.baseAc_),
      livsTerninger_(v.livsTerninger_),
      plusTilLiv_(v.plusTilLiv_),
      ePVaerdi_(v.ePVaerdi_),
      uVMinSkade_(v.uVMinSkade_),
      uVMaxSkade_(v.uVMaxSkade_) {
  maxLiv_ = rulLiv();
  liv_ = maxLiv_;
}

Vaesen::Vaesen(Terningmotor& terninger, const Gemt& g) : Terning(terninger) {
  genopret(g);
}

// A slot whose flag is unset is kept as nullptr even if a pointer remains; genopret sets each flag
// back from whether its pointer is non-null.
Vaesen::Gemt Vaesen::gem() const {
  return {.art = art_,
          .niveau = niveau_,
          .liv = liv_,
          .maxLiv = maxLiv_,
          .thaco = thaco_,
          .antalAngreb = antalAngreb_,
          .baseAc = baseAc_,
          .livsTerninger = livsTerninger_,
          .plusTilLiv = plusTilLiv_,
          .ePVaerdi = ePVaerdi_,
          .uVMinSkade = uVMinSkade_,
          .uVMaxSkade = uVMaxSkade_,
          .tik = tik_,
          .hoejre = vaaben_ ? hoejreHaand_ : nullptr,
          .krop = rustning_ ? krop_ : nullptr,
          .venstre = skjold_ ? venstreHaand_ : nullptr};
}

void Vaesen::genopret(const Gemt& g) {
  ++revision_;
  art_ = g.art;
  niveau_ = g.niveau;
  liv_ = g.liv;
  maxLiv_ = g.maxLiv;
  thaco_ = g.thaco;
  antalAngreb_ = g.antalAngreb;
  baseAc_ = g.baseAc;
  livsTerninger_ = g.livsTerninger;
  plusTilLiv_ = g.plusTilLiv;
  ePVaerdi_ = g.ePVaerdi;
  uVMinSkade_ = g.uVMinSkade;
  uVMaxSkade_ = g.uVMaxSkade;
  tik_ = g.tik;
  vaaben_ = g.hoejre != nullptr;
  rustning_ = g.krop != nullptr;
  skjold_ = g.venstre != nullptr;
  hoejreHaand_ = g.hoejre;
  krop_ = g.krop;
  venstreHaand_ = g.venstre;
}

// Example: 3 hit dice and plusTilLiv 2 give 3d8 + 2, from 5 to 26; zero or negative dice leave
// only plusTilLiv.
int Vaesen::rulLiv() const {
  const int liv = sum(livsTerninger_, 8, [this] { return slaa(8); });
  return tal::plus(liv, plusTilLiv_);
}

bool Vaesen::hvil(int) {
  return false;
}
void Vaesen::tildelErf(Fortaeller&, int) {}
void Vaesen::plusNiveau() {}
std::string Vaesen::alias() const {
  return art_;
}

Ting* Vaesen::hentHoejre() const {
  if (!vaaben_) throw Besked("Ingen ting");
  return hoejreHaand_;
}

Ting* Vaesen::hentKrop() const {
  if (!rustning_) throw Besked("Ingen ting");
  return krop_;
}

Ting* Vaesen::hentVenstre() const {
  if (!skjold_) throw Besked("Ingen ting");
  return venstreHaand_;
}

int Vaesen::hentAcMod() const {
  int acModTotal = 0;
  if (rustning_) acModTotal = krop_->hentAc();
  if (skjold_) acModTotal = tal::plus(acModTotal, venstreHaand_->hentAc());
  return acModTotal;
}

std::string Vaesen::tilstand() const {
  // Without maximum hit points there is no share to speak of; such a creature is as good as dead.
  // A negative maximum still divides, and its share is taken as it comes out.
  if (maxLiv_ == 0) return "naesten doed";
  // Example: 27 of 30 hit points gives 90, "udskadt"; 5 of 30 gives 16, "bloeder voldsomt". The
  // product is taken in long long so that it cannot overflow.
  const long long p = static_cast<long long>(liv_) * 100 / maxLiv_;
  if (p >= 90) return "udskadt";
  if (p >= 60) return "skadet";
  if (p >= 20) return "meget skadet";
  if (p >= 10) return "bloeder voldsomt";
  return "naesten doed";
}

std::string Vaesen::sidsteOrd() const {
  return "\n" + art_ + " er doed\n";
}

// Healing stops at maxLiv_; a negative i lowers hit points with no floor.
void Vaesen::plusLiv(int i) {
  ++revision_;
  liv_ = tal::plus(liv_, i);
  if (liv_ > maxLiv_) liv_ = maxLiv_;
}

void Vaesen::plusmaxLiv(int i) {
  ++revision_;
  maxLiv_ = tal::plus(maxLiv_, i);
}

// Only the pointer is stored, replacing the slot's item. A type outside the enum changes nothing
// but revision_.
void Vaesen::brugTing(Fortaeller& f, Ting* t) {
  ++revision_;
  switch (t->hentType()) {
    case Ting::kAlmindelig:
      f.fortael(Tekstart::prosa, t->hentBeskrivelse());
      break;
    case Ting::kVaaben:
      vaaben_ = true;
      hoejreHaand_ = t;
      break;
    case Ting::kRustning:
      rustning_ = true;
      krop_ = t;
      break;
    case Ting::kSkjold:
      skjold_ = true;
      venstreHaand_ = t;
      break;
    default:
      break;
  }
}

bool Vaesen::angrib(Fortaeller& f, Vaesen* maal) {
  return maal->forsvar(f, this);
}

bool Vaesen::tik(Fortaeller& f, Vaesen* v) {
  ++tik_;
  ++revision_;
  return angrib(f, v);
}

bool Vaesen::forsvar(Fortaeller& f, Vaesen* v) {
  ++revision_;
  bool forsvarer = true;
  // Hit test: this creature's THAC0 minus a d20, compared below with its base AC. Example: THAC0
  // 15 and a roll of 10 give 5, which hits when the base AC is 5 or more.
  const int thaco = thaco_ - slaa(20);
  // Damage is rolled before the attack roll, so it draws dice even on a fumble or a miss. Unarmed,
  // it is one roll of uVMaxSkade_ eyes, which is 0 when that maximum is below 1.
  int skade = v->vaaben_ ? v->hoejreHaand_->hentSkade() : v->slaa(v->uVMaxSkade_);
  // These rolls decide nothing, but they move the die on; the rolls after them depend on it.
  for (int i = 0; i < 5; ++i) slaa(20);
  const int slag = slaa(20);

  // A natural 1 deals nothing and reports the target as standing, whatever its hit points.
  if (slag == 1) {
    f(Tekstart::prosa) << v->alias() << " fumler\n";
    return true;
  }
  // A natural 20 hits regardless of the AC test, at double damage clamped to int.
  if (slag == 20) {
    skade = tal::gange(skade, 2);
    f(Tekstart::prosa) << v->alias() << " rammer >> PERFEKT <<, og giver " << skade
                       << "! i skade til " << alias() << "\n";
    liv_ = tal::minus(liv_, skade);
  } else if (thaco <= hentAc()) {
    f(Tekstart::prosa) << v->alias() << " rammer, og giver " << skade << " i skade til " << alias()
                       << "\n";
    liv_ = tal::minus(liv_, skade);
  } else {
    f(Tekstart::prosa) << v->alias() << " misser " << alias() << "\n";
  }
  if (liv_ <= 0) forsvarer = false;
  return forsvarer;
}
