/*
 * Implements one room. Exits default to the room itself, meaning there is no exit. Items are held
 * as borrowed pointers, while monsters and persons are owned copies. For each person, three
 * parallel vectors hold the person, the kind of monster it watches and the room it watches, all at
 * the same index. A revision counter together with the monsters' own revisions tells the saver
 * whether anything changed. Listings group equal names, and hvil() is a coroutine that may wait
 * for the player's answer.
 */
#include "Felt.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "Besked.h"
#include "Npc.h"
#include "Ting.h"
#include "Vaesen.h"
#include "fortaeller/Fortaeller.h"

using fortaeller::Fortaeller;
using fortaeller::Tekstart;

namespace {

// Caps how many monsters strike in one tik(), however many stand in the room.
constexpr int kMaxAngribere = 3;
// Above this danger the player is asked before resting.
constexpr int kFareUdenSpoergsmaal = 14;

// The cast turns negative numbers into large ones, so this one comparison rejects both -1 and 6
// and above.
bool gyldigRetning(int i) {
  return static_cast<unsigned>(i) < Felt::kRetninger;
}

// Equal names form one group, in the order each name first occurs.
void udsGrupperet(Fortaeller& f, Tekstart art, const char* overskrift,
                  const std::vector<std::string>& navne) {
  if (navne.empty()) return;
  // grupper keeps groups in the order each name first occurs, while gruppeAf maps a name to its
  // group's index. For example, rotte, ulv, rotte lists as "| (x2) rotte | ulv".
  std::vector<Felt::formatering> grupper;
  std::unordered_map<std::string, std::size_t> gruppeAf;
  for (const std::string& navn : navne) {
    const auto [plads, ny] = gruppeAf.try_emplace(navn, grupper.size());
    if (ny) grupper.push_back({0, navn});
    ++grupper[plads->second].antal;
  }
  auto raekke = f(art);
  raekke << "\n" << overskrift;
  for (const Felt::formatering& g : grupper) {
    if (g.antal == 1) {
      raekke << " | " << g.navn;
    } else {
      raekke << " | (x" << g.antal << ") " << g.navn;
    }
  }
}

// The first of `liste` whose name is `navn`, else the first of all: a name that matches nobody
// still picks someone; nullptr when the list is empty.
template <typename T>
T* findEllerFoerste(const std::vector<std::unique_ptr<T>>& liste, const std::string& navn,
                    std::string (T::*hentNavn)() const) {
  // An empty list gives nullptr. Otherwise the result is never null, because an unmatched name
  // falls back to the first element.
  if (liste.empty()) return nullptr;
  for (const auto& element : liste) {
    if ((element.get()->*hentNavn)() == navn) return element.get();
  }
  return liste.front().get();
}

}  // namespace

Felt::Felt(std::string oversigt, std::string beskrivelse, bool sikker)
    : sikker_(sikker), oversigt_(std::move(oversigt)), beskrivelse_(std::move(beskrivelse)) {
  // Every exit starts out pointing at this room, which harUdgang(), udsUdgange() and udgang() all
  // read as no exit.
  udgange.fill(this);
}

Felt::~Felt() = default;

void Felt::vedhaeftFelt(Fortaeller& f, int orientation, Felt* felt) {
  // An invalid direction is reported and the link is dropped; the exits are left as they were.
  if (!gyldigRetning(orientation)) {
    f(Tekstart::verdensfejl) << "fejl v. sammenk\xe6"
                                "dning"
                             << oversigt_;
    return;
  }
  udgange[orientation] = felt;
}

Felt* Felt::udgang(int i) {
  // An invalid direction gives this room, so a move in it leaves the player where they are.
  return gyldigRetning(i) ? udgange[i] : this;
}

Felt* Felt::udgang(Fortaeller& f, int i) {
  // The player is told about the invalid direction, yet still gets this room back.
  if (!gyldigRetning(i)) {
    f(Tekstart::prosa) << "kontroller dine briller, l\xe6s p\xe5 sk\xe6rmen under udgange\n";
  }
  return udgang(i);
}

// --- Items ---

void Felt::indsaetTing(Ting* t) {
  // The smallest block malloc hands out holds three pointers anyway, and a room is often given
  // two or three items while the world loads: room for three at once saves two reallocations.
  if (tingIRum.empty()) tingIRum.reserve(3);
  tingIRum.push_back(t);
  ++revision_;
}

// The revision advances even when the item was not in the room.
void Felt::fjernTing(Ting* t) {
  const auto plads = std::find(tingIRum.begin(), tingIRum.end(), t);
  if (plads != tingIRum.end()) tingIRum.erase(plads);
  ++revision_;
}

Ting* Felt::findTing(const std::string& navn) const {
  // An empty room gives nullptr, while a room with only other items throws Besked. Callers must
  // handle both outcomes.
  if (tingIRum.empty()) return nullptr;
  for (Ting* t : tingIRum) {
    if (t->hentNavn() == navn) return t;
  }
  throw Besked("objekt ikke fundet");
}

// --- Monsters ---

void Felt::indsaetVaesen(Vaesen* v) {
  // The room stores a copy; `v` itself is not kept, and later removals must use the copy's
  // address.
  monstreIRum.push_back(std::make_unique<Vaesen>(*v));
  ++revision_;
}

void Felt::fjernVaesen(Vaesen* v) {
  // Only a pointer taken from this room's own monsters matches. The creature originally passed to
  // indsaetVaesen() never does.
  const auto plads = std::find_if(monstreIRum.begin(), monstreIRum.end(),
                                  [v](const std::unique_ptr<Vaesen>& m) { return m.get() == v; });
  if (plads != monstreIRum.end()) {
    // The leaving monster's revision is added in so that revision() does not drop. For example,
    // with revision_ at 5 and the monster at 3, revision() is 8; afterwards revision_ is 5 + 3 + 1
    // = 9.
    revision_ += (*plads)->revision();
    monstreIRum.erase(plads);
  }
  ++revision_;
}

Vaesen* Felt::findVaesen(const std::string& navn) const {
  return findEllerFoerste(monstreIRum, navn, &Vaesen::hentArt);
}

bool Felt::findesVaesen(const std::string& art) const {
  // findVaesen() falls back to the first monster, so the kind must be compared again here.
  return erDerVaesner() && findVaesen(art)->hentArt() == art;
}

void Felt::draebMon(Fortaeller& f, Vaesen* v) {
  // Each slot drops on its own: an empty right hand does not keep the armour from falling.
  for (Ting* (Vaesen::*slot)() const :
       {&Vaesen::hentHoejre, &Vaesen::hentKrop, &Vaesen::hentVenstre}) {
    try {
      indsaetTing((v->*slot)());
    } catch (const Besked&) {
    }
  }
  // The last words are told before fjernVaesen() destroys the owned copy that `v` points to; `v`
  // must not be used after that.
  f.fortael(Tekstart::prosa, v->sidsteOrd());
  fjernVaesen(v);
}

bool Felt::tik(Fortaeller& f, Vaesen* v) {
  ++tik_;
  ++revision_;
  bool overlever = true;
  // With five monsters in the room, only the first three in insertion order strike.
  const std::size_t angribere = std::min<std::size_t>(monstreIRum.size(), kMaxAngribere);
  for (std::size_t i = 0; i < angribere; ++i) {
    // The loop does not stop when `v` falls, so the remaining attackers still take their turn.
    if (!monstreIRum[i]->tik(f, v)) overlever = false;
  }
  return overlever;
}

// --- Persons ---

void Felt::indsaetNpc(Npc* _n, Felt* _f, Vaesen* _v) {
  // The watched monster's kind is read from this copy before ownership moves to the other room.
  auto vagt = std::make_unique<Vaesen>(*_v);
  NPCerIRum.push_back(std::make_unique<Npc>(*_n));
  // These three pushes keep the parallel vectors at the same length, which vagtArt(), vagtRum()
  // and tal() rely on.
  FeltetDetMonsterStaarISomNpcenHolderOejeMed.push_back(_f);
  monsterSomNpcHolderOejeMed.push_back(vagt->hentArt());
  _f->monstreIRum.push_back(std::move(vagt));
  ++revision_;
  // The other room gained a monster, so its revision advances too. When `_f` is this room, both
  // increments land here.
  ++_f->revision_;
}

Npc* Felt::findNpc(const std::string& navn) const {
  return findEllerFoerste(NPCerIRum, navn, &Npc::hentNavn);
}

bool Felt::findesNpc(const std::string& navn) const {
  return !NPCerIRum.empty() && findNpc(navn)->hentNavn() == navn;
}

void Felt::tal(Fortaeller& f, const std::string& ord, Vaesen* v) {
  if (NPCerIRum.empty()) {
    f(Tekstart::prosa) << "\n?? Der er ingen her der vil tale med dig !\n";
    return;
  }
  // The first person whose name matches exactly is the one who answers.
  for (std::size_t i = 0; i < NPCerIRum.size(); ++i) {
    if (NPCerIRum[i]->hentNavn() != ord) continue;
    // The person's words depend on whether a monster of the watched kind currently stands in the
    // watched room.
    const bool eksisterer =
        FeltetDetMonsterStaarISomNpcenHolderOejeMed[i]->findesVaesen(monsterSomNpcHolderOejeMed[i]);
    NPCerIRum[i]->tal(f, v, eksisterer);
    ++revision_;
    return;
  }
  // This is reached only when people are present but none has the spoken name.
  f(Tekstart::prosa) << "\n hvem er det pr\xe6"
                        "cis du har t\xe6nkt dig at tale med ?? \n";
}

// --- Keeping a game ---

Felt::Gemt Felt::gem() const {
  // The items are copied as pointers; the items themselves are not duplicated.
  Gemt g{tik_, tingIRum, {}, {}};
  for (const auto& m : monstreIRum) g.monstre.push_back(m->gem());
  for (const auto& n : NPCerIRum) g.personer.push_back(n->gem());
  return g;
}

std::uint64_t Felt::revision() const {
  std::uint64_t r = revision_;
  // Every monster's revision is added in, so a change inside any monster changes the room's total.
  for (const auto& m : monstreIRum) r += m->revision();
  return r;
}

void Felt::genopret(const Gemt& g, Terningmotor& terninger) {
  // revision() includes the monsters' revisions, so setting revision_ one past it keeps the
  // restored room's total above any value returned before.
  revision_ = revision() + 1;
  tik_ = g.tik;
  tingIRum = g.ting;
  monstreIRum.clear();
  for (const Vaesen::Gemt& m : g.monstre)
    monstreIRum.push_back(std::make_unique<Vaesen>(terninger, m));
  // Persons are matched to saved entries by position. They are not recreated, and any extra
  // entries on either side are ignored.
  for (std::size_t i = 0; i < NPCerIRum.size() && i < g.personer.size(); ++i) {
    NPCerIRum[i]->genopret(g.personer[i]);
  }
}

// --- Listings ---

void Felt::udsBeskrivelse(Fortaeller& f) const {
  f(Tekstart::rumbeskrivelse) << "\nRum: " << beskrivelse_;
}

void Felt::udsOversigt(Fortaeller& f) const {
  f(Tekstart::rumnavn) << "\nRum: " << oversigt_;
}

void Felt::udsUdgange(Fortaeller& f) const {
  auto raekke = f(Tekstart::udgange);
  raekke << "Udgange  :";
  for (int d = 0; d < kRetninger; ++d) {
    // Exits that point back to this room are skipped, so only real exits are listed.
    if (udgange[d] != this) raekke << " | " << kRetningsOrd[d];
  }
}

void Felt::udsNpc(Fortaeller& f) const {
  std::vector<std::string> navne;
  for (const auto& n : NPCerIRum) navne.push_back(n->hentNavn());
  udsGrupperet(f, Tekstart::personer, "Personer :", navne);
}

void Felt::udsVaesen(Fortaeller& f) const {
  std::vector<std::string> navne;
  for (const auto& m : monstreIRum) navne.push_back(m->hentArt());
  udsGrupperet(f, Tekstart::monstre, "Monstre  :", navne);
}

void Felt::udsTing(Fortaeller& f) const {
  std::vector<std::string> navne;
  for (const Ting* t : tingIRum) navne.push_back(t->hentNavn());
  udsGrupperet(f, Tekstart::ting, "Ting     :", navne);
}

// --- Resting ---

forloeb::Forloeb<bool> Felt::hvil(Fortaeller& f, Vaesen* v, int fare) {
  // The answer is cleared first, so hvileSvar() holds a value only when this rest actually asked.
  hvileSvar_.reset();
  if (sikker_) {
    f(Tekstart::prosa) << "Du hviler p\xe5 et sikker sted.\n";
    co_return v->hvil(0);
  }
  // A danger of 14 rests without asking; at 15 the player is asked first.
  if (fare <= kFareUdenSpoergsmaal) co_return v->hvil(fare);
  const std::optional<std::string> besvaret = co_await f.spoerg(
      "Du fornemmer fare i omr\xe5"
      "det, er du sikker paa du vil vile her (Ja/Nej)? ",
      fortaeller::Linjeart::jaNej);
  // At the end of input nothing was answered.
  const std::string svar = besvaret.value_or("");
  hvileSvar_ = svar;
  // Only the exact answer "Ja" rests. Anything else, including empty input at the end, declines
  // and returns false.
  if (svar == "Ja") co_return v->hvil(fare);
  f(Tekstart::prosa) << "du er vist lidt af en kylling, men ok, fair nok";
  co_return false;
}
