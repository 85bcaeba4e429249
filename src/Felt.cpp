/*
 * A room: exits, the items lying here, and its own copies of monsters and persons. An exit that
 * points back at the room means there is no exit that way. Placing a person also puts a guard
 * monster into some room, and remembers that room and the guard's species so talking can tell
 * whether it still lives. The breadth-first searches (find, hvil, felterIndenForRadius) keep their
 * layers and the predecessor map in the room searched from. Each one clears that state with flush
 * when it ends, so one search never sees another's rooms.
 */
#include "Felt.h"

#include <algorithm>
#include <iostream>
#include <unordered_set>
#include <utility>

#include "Besked.h"
#include "Konsol.h"
#include "Npc.h"
#include "Ting.h"
#include "Vaesen.h"

namespace {

constexpr int kMinutterPrLag = 20;
constexpr int kMaxAngribere = 3;

// Casting to unsigned turns a negative index into a huge one, so this one comparison rejects both
// negatives and indices of kRetninger and above.
bool gyldigRetning(int i) {
  return static_cast<unsigned>(i) < Felt::kRetninger;
}

// Equal names form one group, in the order each name first occurs.
void udsGrupperet(const char* overskrift, const std::vector<std::string>& navne) {
  // For the names Rotte, Trold, Rotte this prints " | (x2) Rotte | Trold".
  if (navne.empty()) return;
  std::vector<Felt::formatering> grupper;
  std::unordered_map<std::string, std::size_t> gruppeAf;
  for (const std::string& navn : navne) {
    const auto [plads, ny] = gruppeAf.try_emplace(navn, grupper.size());
    if (ny) grupper.push_back({0, navn});
    ++grupper[plads->second].antal;
  }
  std::cout << std::endl << overskrift;
  for (const Felt::formatering& g : grupper) {
    if (g.antal == 1) {
      std::cout << " | " << g.navn;
    } else {
      std::cout << " | (x" << g.antal << ") " << g.navn;
    }
  }
}

// The first of `liste` whose name is `navn`, else the first of all: a name that matches nobody
// still picks someone. An empty list is the message "1".
template <typename T>
T* findEllerFoerste(const std::vector<std::unique_ptr<T>>& liste, const std::string& navn,
                    std::string (T::*hentNavn)() const) {
  if (liste.empty()) throw Besked("1");
  for (const auto& element : liste) {
    if ((element.get()->*hentNavn)() == navn) return element.get();
  }
  return liste.front().get();
}

}  // namespace

Felt::Felt(std::string oversigt, std::string beskrivelse, bool sikker)
    : sikker_(sikker), oversigt_(std::move(oversigt)), beskrivelse_(std::move(beskrivelse)) {
  // Every exit starts at the room itself, which the listing and the searches read as "no exit".
  udgange.fill(this);
}

Felt::~Felt() = default;

void Felt::vedhaeftFelt(int orientation, Felt* felt) {
  if (!gyldigRetning(orientation)) {
    std::cout << "fejl v. sammenk\xe6"
                 "dning"
              << oversigt_;
    return;
  }
  // An invalid orientation only prints a message; the exits stay as they were.
  udgange[orientation] = felt;
}

Felt* Felt::udgang(int i) {
  if (!gyldigRetning(i)) {
    std::cout << "kontroller dine briller, l\xe6s p\xe5 sk\xe6rmen under udgange" << std::endl;
    // Returning the room itself means "no exit" to every caller.
    return this;
  }
  return udgange[i];
}

// --- Items ---

void Felt::indsaetTing(Ting* t) {
  tingIRum.push_back(t);
}

void Felt::fjernTing(Ting* t) {
  const auto plads = std::find(tingIRum.begin(), tingIRum.end(), t);
  if (plads != tingIRum.end()) tingIRum.erase(plads);
}

Ting* Felt::findTing(const std::string& navn) const {
  // An empty room gives "1", and a room with other items gives a different message.
  if (tingIRum.empty()) throw Besked("1");
  for (Ting* t : tingIRum) {
    if (t->hentNavn() == navn) return t;
  }
  throw Besked("objekt ikke fundet");
}

// --- Monsters ---

void Felt::indsaetVaesen(Vaesen* v) {
  // The room keeps its own copy, so fjernVaesen and draebMon need the pointer findVaesen returns,
  // not the one passed here.
  monstreIRum.push_back(std::make_unique<Vaesen>(*v));
}

void Felt::fjernVaesen(Vaesen* v) {
  const auto plads = std::find_if(monstreIRum.begin(), monstreIRum.end(),
                                  [v](const std::unique_ptr<Vaesen>& m) { return m.get() == v; });
  if (plads != monstreIRum.end()) monstreIRum.erase(plads);
}

Vaesen* Felt::findVaesen(const std::string& navn) const {
  return findEllerFoerste(monstreIRum, navn, &Vaesen::hentArt);
}

bool Felt::findesVaesen(const std::string& art) const {
  // findVaesen falls back to the first monster, so the species is compared again here.
  return erDerVaesner() && findVaesen(art)->hentArt() == art;
}

void Felt::draebMon(Vaesen* v) {
  // Each slot drops on its own: an empty right hand does not keep the armour from falling.
  for (Ting* (Vaesen::*slot)() const :
       {&Vaesen::hentHoejre, &Vaesen::hentKrop, &Vaesen::hentVenstre}) {
    try {
      indsaetTing((v->*slot)());
    } catch (const Besked&) {
    }
  }
  // The last words are printed before fjernVaesen, since removing the room's own copy destroys v.
  std::cout << v->sidsteOrd();
  fjernVaesen(v);
}

bool Felt::tik(Vaesen* v) {
  ++tik_;
  bool overlever = true;
  // Only the first kMaxAngribere monsters act each turn. Every one of them acts even after one
  // reports the player dead, and any single false makes the result false.
  const std::size_t angribere = std::min<std::size_t>(monstreIRum.size(), kMaxAngribere);
  for (std::size_t i = 0; i < angribere; ++i) {
    if (!monstreIRum[i]->tik(v)) overlever = false;
  }
  return overlever;
}

// --- Persons ---

void Felt::indsaetNpc(Npc* _n, Felt* _f, Vaesen* _v) {
  // The guard goes into room _f, not this room. Index i in the three person vectors always refers
  // to the same person.
  auto vagt = std::make_unique<Vaesen>(*_v);
  NPCerIRum.push_back(std::make_unique<Npc>(*_n));
  FeltetDetMonsterStaarISomNpcenHolderOejeMed.push_back(_f);
  // The species is read before the guard is moved into _f.
  monsterSomNpcHolderOejeMed.push_back(vagt->hentArt());
  _f->monstreIRum.push_back(std::move(vagt));
}

Npc* Felt::findNpc(const std::string& navn) const {
  return findEllerFoerste(NPCerIRum, navn, &Npc::hentNavn);
}

bool Felt::findesNpc(const std::string& navn) const {
  return !NPCerIRum.empty() && findNpc(navn)->hentNavn() == navn;
}

void Felt::tal(const std::string& ord, Vaesen* v) {
  if (NPCerIRum.empty()) {
    std::cout << std::endl << "?? Der er ingen her der vil tale med dig !" << std::endl;
    return;
  }
  for (std::size_t i = 0; i < NPCerIRum.size(); ++i) {
    if (NPCerIRum[i]->hentNavn() != ord) continue;
    // The first person with exactly this name answers. The check is whether any monster of the
    // guard's species is in the guarded room, not necessarily the same copy.
    const bool eksisterer =
        FeltetDetMonsterStaarISomNpcenHolderOejeMed[i]->findesVaesen(monsterSomNpcHolderOejeMed[i]);
    NPCerIRum[i]->tal(v, eksisterer);
    return;
  }
  std::cout << std::endl
            << " hvem er det pr\xe6"
               "cis du har t\xe6nkt dig at tale med ?? "
            << std::endl;
}

// --- Keeping a game ---

Felt::Gemt Felt::gem() const {
  // Items are kept as pointers; the items themselves are not saved here.
  Gemt g{tik_, tingIRum, {}, {}};
  for (const auto& m : monstreIRum) g.monstre.push_back(m->gem());
  for (const auto& n : NPCerIRum) g.personer.push_back(n->gem());
  return g;
}

void Felt::genopret(const Gemt& g) {
  tik_ = g.tik;
  tingIRum = g.ting;
  // Monsters are rebuilt from their saved state. Persons are restored in place, pairwise, up to
  // the shorter of the two lists.
  monstreIRum.clear();
  for (const Vaesen::Gemt& m : g.monstre) monstreIRum.push_back(std::make_unique<Vaesen>(m));
  for (std::size_t i = 0; i < NPCerIRum.size() && i < g.personer.size(); ++i) {
    NPCerIRum[i]->genopret(g.personer[i]);
  }
}

// --- Listings ---

void Felt::udsBeskrivelse() const {
  std::cout << std::endl << "Rum: " << beskrivelse_;
}

void Felt::udsOversigt() const {
  std::cout << std::endl << "Rum: " << oversigt_;
}

void Felt::udsUdgange() const {
  std::cout << "Udgange  :";
  for (int d = 0; d < kRetninger; ++d) {
    if (udgange[d] != this) std::cout << " | " << kRetningsOrd[d];
  }
}

void Felt::udsNpc() const {
  std::vector<std::string> navne;
  for (const auto& n : NPCerIRum) navne.push_back(n->hentNavn());
  udsGrupperet("Personer :", navne);
}

void Felt::udsVaesen() const {
  std::vector<std::string> navne;
  for (const auto& m : monstreIRum) navne.push_back(m->hentArt());
  udsGrupperet("Monstre  :", navne);
}

void Felt::udsTing() const {
  std::vector<std::string> navne;
  for (const Ting* t : tingIRum) navne.push_back(t->hentNavn());
  udsGrupperet("Ting     :", navne);
}

// --- The room search ---

void Felt::init() {
  // Seeds the layer with the room itself, as its own predecessor.
  buffer.push_back({this, this});
}

void Felt::underSoegBuffer() {
  // try_emplace keeps the first predecessor recorded for a room.
  for (const ss& element : buffer) soegteFelter.try_emplace(element.f, element.udg);
}

void Felt::nyBuffer() {
  if (buffer.empty()) return;
  std::vector<ss> kandidater;
  for (const ss& e : buffer) {
    for (int d = 0; d < kRetninger; ++d) {
      Felt* n = e.f->udgang(d);
      // A room reached by several ways enters the next layer once per way.
      if (n != e.f) kandidater.push_back({n, e.f});
    }
  }
  buffer.clear();
  for (const ss& k : kandidater) {
    // soegteFelter already holds the current layer here, so only rooms not reached before are
    // kept.
    if (!underSoegt(k)) buffer.push_back(k);
  }
}

void Felt::gaaEtLagUd() {
  underSoegBuffer();
  nyBuffer();
}

bool Felt::underSoegt(const ss& element) const {
  return soegteFelter.count(element.f) != 0;
}

void Felt::flush() {
  buffer.clear();
  soegteFelter.clear();
}

int Felt::retningTil(const Felt* maal) const {
  for (int d = 0; d < kRetninger; ++d) {
    if (udgange[d] == maal) return d;
  }
  return -1;
}

// Walks back from the found room through the recorded predecessors, collecting each step's
// direction. udskriv pops them from the back, so the route prints from this room outward. A match
// in this room itself gives an empty route.
void Felt::rekonstruer() const {
  std::vector<int> vejen;
  if (slutFelt.f != this) {
    vejen.push_back(slutFelt.udg->retningTil(slutFelt.f));
    ss aktuel = slutFelt;
    while (aktuel.udg != this) {
      aktuel = {aktuel.udg, soegteFelter.at(aktuel.udg)};
      vejen.push_back(aktuel.udg->retningTil(aktuel.f));
    }
  }
  udskriv(std::move(vejen));
}

void Felt::udskriv(std::vector<int> vejen) {
  while (!vejen.empty()) {
    const int r = vejen.back();
    if (gyldigRetning(r)) {
      std::cout << "-> " << kRetningsOrd[r] << " ";
    } else {
      // retningTil gives -1 when no exit of the predecessor leads to the room.
      std::cout << " ! faret vild ";
    }
    vejen.pop_back();
  }
}

// foerste holds each new neighbour once, in first-way-in order, with the room that reached it
// first. sidste holds the same rooms with the room that reached them last, sorted by where that
// last way came.
Felt::Lag Felt::naesteLag(const Lag& lag) const {
  auto nyeNaboer = [this](const ss& e, auto&& haandter) {
    for (Felt* n : e.f->udgange) {
      if (n != e.f && soegteFelter.count(n) == 0) haandter(n);
    }
  };
  Lag ny;
  std::unordered_set<const Felt*> iLaget;
  for (const ss& e : lag.foerste) {
    nyeNaboer(e, [&](Felt* n) {
      if (iLaget.insert(n).second) ny.foerste.push_back({n, e.f});
    });
  }
  // The later a room's last way in comes in its layer, the later its ways out come in the next;
  // a neighbour's last way in is the latest of those that lead to it.
  std::unordered_map<const Felt*, std::pair<std::size_t, Felt*>> sidsteVej;
  std::size_t plads = 0;
  for (const ss& e : lag.sidste) {
    // A later way overwrites an earlier one, so the latest way into n is what remains.
    nyeNaboer(e, [&](Felt* n) { sidsteVej[n] = {plads++, e.f}; });
  }
  for (const ss& e : ny.foerste) ny.sidste.push_back({e.f, sidsteVej[e.f].second});
  std::sort(ny.sidste.begin(), ny.sidste.end(), [&sidsteVej](const ss& a, const ss& b) {
    return sidsteVej[a.f].first < sidsteVej[b.f].first;
  });
  return ny;
}

bool Felt::find(const std::string& ord) {
  // Each layer holds a room once, however many ways lead into it: a route depends only on the
  // first and the last way in, and keeping every way makes the layers of a grid grow
  // exponentially.
  Lag lag{{{this, this}}, {{this, this}}};
  dybde = 0;
  bool fundet = false;
  while (!fundet && !lag.foerste.empty()) {
    ++dybde;
    // Rooms are recorded before the person check, so rekonstruer can follow the predecessor of the
    // room that matches.
    for (const ss& e : lag.foerste) soegteFelter.try_emplace(e.f, e.udg);
    // Of several matches the one whose way in comes last in the layer wins.
    for (const ss& e : lag.sidste) {
      // No break: every match in the layer is checked, so the last one wins.
      if (e.f->findesNpc(ord)) {
        slutFelt = e;
        fundet = true;
      }
    }
    if (!fundet) lag = naesteLag(lag);
  }

  if (fundet) {
    // Each layer costs 20 minutes, and the starting room is layer 1. Depth 3 gives 60 minutes:
    // 59/1440 = 0 days and 59/60 = 0 hours, so "60min". Depth 72 gives 1440 minutes: 0 days,
    // 1439/60 = 23 hours, and 60 minutes left.
    int minutter = kMinutterPrLag * dybde;
    // Strict tests: 60 minutes stay 60 and 1440 minutes are 23 hours and 60 minutes.
    const int dage = (minutter - 1) / 1440;
    minutter -= dage * 1440;
    const int timer = (minutter - 1) / 60;
    minutter -= timer * 60;
    std::cout << "for at komme til hurtigst til " << ord
              << ", skal du gaa foelgende vej:" << std::endl;
    std::cout << "det vil tage dig minimun ";
    if (dage != 0) std::cout << dage << " dage ";
    if (timer != 0) std::cout << timer << " timer og ";
    std::cout << minutter << "min at komme til din destination" << std::endl;
    rekonstruer();
  } else {
    std::cout << "hmm, er du sikker paa at der findes en person i spillet med det navn ? eller "
                 "proever du at snyde ??";
  }
  // Clears the layers and predecessors, so the next search starts empty.
  flush();
  return fundet;
}

int Felt::antalLagMedVaesner() const {
  return static_cast<int>(
      std::count_if(buffer.begin(), buffer.end(), [](const ss& e) { return e.f->erDerVaesner(); }));
}

// Monsters in this room add nothing. Each entry in the first ring that holds monsters adds 10, and
// each in the second ring adds 5. One adjacent monster room gives 11 and the rest goes ahead.
// Adding one room two steps away gives 16, above 14, so the player is asked, and only an exact
// "Ja" rests.
bool Felt::hvil(Vaesen* v) {
  bool spawn = false;
  init();
  if (sikker_) {
    std::cout << "Du hviler p\xe5 et sikker sted." << std::endl;
    spawn = v->hvil(0);
  } else {
    int sand = 1;
    gaaEtLagUd();
    sand += 10 * antalLagMedVaesner();
    gaaEtLagUd();
    sand += 5 * antalLagMedVaesner();
    if (sand > 14) {
      std::cout << "Du fornemmer fare i omr\xe5"
                   "det, er du sikker paa du vil vile her (Ja/Nej)? "
                << std::flush;
      std::string svar = " ";
      konsol::laesLinje(svar);
      if (svar == "Ja") {
        spawn = v->hvil(sand);
      } else {
        std::cout << "du er vist lidt af en kylling, men ok, fair nok";
      }
    } else {
      spawn = v->hvil(sand);
    }
  }
  flush();
  return spawn;
}

// Returns the rooms at distance 1 to r, never this room itself; r of 0 or less gives an empty
// list. A room reached by several ways appears once per way.
std::vector<Felt*> Felt::felterIndenForRadius(int r) {
  std::vector<Felt*> felter;
  init();
  for (dybde = 0; dybde < r;) {
    ++dybde;
    gaaEtLagUd();
    for (const ss& e : buffer) felter.push_back(e.f);
  }
  flush();
  return felter;
}
