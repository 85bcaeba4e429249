/*
 * Builds the game world from eleven data files read through a Datakilde, in an order where each
 * file may refer to records of those before it, and keeps the rooms, item catalogues, monsters,
 * plain items and NPCs it creates. Every reader takes its field positions from one Laesefelter
 * built on a Feltplan per file. An ID that names nothing is reported through meld to the optional
 * Rapport, and what it referred to is left out. Afterwards the rooms, their exit positions and the
 * rooms holding persons go into a Rutesoegning, which moving, resting, searching and spawning
 * consult for the current room aFelt.
 */
#include "Verden.h"

#include <algorithm>
#include <array>
#include <deque>
#include <type_traits>
#include <utility>

#include "Datafil.h"
#include "fortaeller/Fortaeller.h"

using fortaeller::Fortaeller;
using fortaeller::Tekstart;

namespace {

// The readers' reports of an ID that names nothing.
std::string ingenRum(int id) {
  return "der er intet rum med ID " + std::to_string(id);
}

std::string ingenMonster(int id) {
  return "der er intet monster med ID " + std::to_string(id);
}

// The catalogue a placement file draws from, for the report of an ID it does not hold.
template <typename T>
constexpr Rapport::Katalogart katalogAf() {
  // Any T other than Vaaben or Rustning is reported as the shield catalogue.
  if constexpr (std::is_same_v<T, Vaaben>) return Rapport::Katalogart::vaaben;
  if constexpr (std::is_same_v<T, Rustning>) return Rapport::Katalogart::rustning;
  return Rapport::Katalogart::skjold;
}

// How many steps from the current room a spawned monster may appear.
constexpr int kRadiusForSpawn = 3;
// Below this level, tik neither counts down nor spawns.
constexpr int kLavesteNiveauMedSpawn = 2;

}  // namespace

using datafiler::Feltplan;

// What each reader takes from its file's lines, by the names the format table gives the fields. A
// line is read when it closes every field of its file's layout.
struct Verden::Acfelter {
  // Each name is looked up once in the file's plan. antal is the field count harFelter requires of
  // a line before any of these indices is read.
  explicit Acfelter(Feltplan& p)
      : antal(p.antal()),
        id(p("ID")),
        navn(p("navn")),
        ac(p("AC-modifikation")),
        beskrivelse(p("beskrivelse")) {}
  int antal, id, navn, ac, beskrivelse;
};

// Shared by the four placement files, which differ only in the name of the placed thing's ID
// field.
struct Verden::Placeringsfelter {
  // `hvad` names the field of the ID of what is placed.
  Placeringsfelter(Feltplan& p, const char* hvad)
      : antal(p.antal()), id(p(hvad)), rum(p("rum-ID")) {}
  int antal, id, rum;
};

namespace {

struct Rumfelter {
  explicit Rumfelter(Feltplan& p)
      : antal(p.antal()),
        id(p("rum-ID")),
        titel(p("titel")),
        beskrivelse(p("beskrivelse")),
        sikker(p("sikkert sted")) {
    // Guards the loop below: one exit field name per direction, so both arrays are indexed within
    // bounds.
    static_assert(datafiler::kUdgangsfelter.size() == Felt::kRetninger);
    for (int d = 0; d < Felt::kRetninger; ++d) udgange[d] = p(datafiler::kUdgangsfelter[d]);
  }
  int antal, id, titel, beskrivelse, sikker;
  std::array<int, Felt::kRetninger> udgange{};
};

struct Vaabenfelter {
  explicit Vaabenfelter(Feltplan& p)
      : antal(p.antal()),
        id(p("ID")),
        navn(p("navn")),
        terninger(p("antal terninger")),
        oejne(p("\xf8jne pr. terning")),
        divisor(p("divisor")),
        bonus(p("bonus")),
        beskrivelse(p("beskrivelse")) {}
  int antal, id, navn, terninger, oejne, divisor, bonus, beskrivelse;
};

struct Monsterfelter {
  explicit Monsterfelter(Feltplan& p)
      : antal(p.antal()),
        id(p("ID")),
        art(p("art")),
        ac(p("rustningsklasse, AC")),
        rustning(p("rustnings-ID")),
        livsterninger(p("antal livsterninger")),
        bonusliv(p("bonusliv")),
        thac0(p("tr\xe6"
                "fkrav, THAC0")),
        angreb(p("antal angreb")),
        vaaben(p("v\xe5"
                 "ben-ID")),
        niveau(p("niveau")),
        ep(p("bel\xf8nning i EP")),
        mindsteSkade(p("mindste skade uden v\xe5"
                       "ben")),
        stoersteSkade(p("st\xf8rste skade uden v\xe5"
                        "ben")),
        skjold(p("skjold-ID")) {}
  int antal, id, art, ac, rustning, livsterninger, bonusliv, thac0, angreb, vaaben, niveau, ep,
      mindsteSkade, stoersteSkade, skjold;
};

// A plain item's ID is read by no one: nothing refers to it.
struct Tingfelter {
  explicit Tingfelter(Feltplan& p)
      : antal(p.antal()), navn(p("navn")), beskrivelse(p("beskrivelse")), rum(p("rum-ID")) {}
  int antal, navn, beskrivelse, rum;
};

struct Npcfelter {
  explicit Npcfelter(Feltplan& p)
      : antal(p.antal()),
        navn(p("navn")),
        rum(p("rum-ID")),
        monster(p("monster-ID")),
        monsterRum(p("monsterets rum-ID")),
        besked1(p("replik mens monsteret er der")),
        besked2(p("replik n\xe5r det er v\xe6k")),
        besked3(p("replik derefter")),
        beskrivelse(p("beskrivelse")),
        ep(p("bel\xf8nning i EP")) {}
  int antal, navn, rum, monster, monsterRum, besked1, besked2, besked3, beskrivelse, ep;
};

}  // namespace

// Every reader's fields, each file's looked up in the plan `planer` makes for it.
struct Verden::Laesefelter {
  // Members are initialised in declaration order, so the plans are appended to planer in that
  // order. A deque keeps earlier Feltplan references valid while later ones are added.
  explicit Laesefelter(std::deque<Feltplan>& planer)
      : rum(plan(planer, datafiler::kVerden)),
        rustninger(plan(planer, datafiler::kRustninger)),
        skjolde(plan(planer, datafiler::kSkjolde)),
        vaaben(plan(planer, datafiler::kVaaben)),
        monstre(plan(planer, datafiler::kMonstre)),
        ting(plan(planer, datafiler::kTing)),
        npcer(plan(planer, datafiler::kNpcer)),
        mlink(plan(planer, datafiler::kMlink), "monster-ID"),
        vlink(plan(planer, datafiler::kVlink),
              "v\xe5"
              "ben-ID"),
        rlink(plan(planer, datafiler::kRlink), "rustnings-ID"),
        slink(plan(planer, datafiler::kSlink), "skjold-ID") {}

  static Feltplan& plan(std::deque<Feltplan>& planer, const char* fil) {
    return planer.emplace_back(fil);
  }

  Rumfelter rum;
  Acfelter rustninger, skjolde;
  Vaabenfelter vaaben;
  Monsterfelter monstre;
  Tingfelter ting;
  Npcfelter npcer;
  Placeringsfelter mlink, vlink, rlink, slink;
};

// The same plans the constructor builds, one per data file in Laesefelter's member order, with the
// field indices thrown away.
std::deque<Feltplan> Verden::feltplaner() {
  std::deque<Feltplan> planer;
  const Laesefelter felter(planer);
  return planer;
}

// The file names come in a different order than Datafilnavne lists them: sFil_, last here, moves
// to third place, after the armour file.
Verden::Verden(Fortaeller& f, Terningmotor& terninger, std::string vFil_, std::string rFil_,
               std::string vaFil_, std::string mFil_, std::string tingFil_, std::string mLinkFil_,
               std::string vLinkFil_, std::string rLinkFil_, std::string NPCFil_,
               std::string sLinkFil_, std::string sFil_)
    : Verden(f, terninger, Datakilde::fraMappe({}),
             {std::move(vFil_), std::move(rFil_), std::move(sFil_), std::move(vaFil_),
              std::move(mFil_), std::move(tingFil_), std::move(NPCFil_), std::move(mLinkFil_),
              std::move(vLinkFil_), std::move(rLinkFil_), std::move(sLinkFil_)}) {}

// rapport may be nullptr; meld then drops every report.
Verden::Verden(Fortaeller& f, Terningmotor& terninger, const Datakilde& kilde,
               const Datafilnavne& navne, Rapport* rapport)
    : terninger_(terninger), rapport_(rapport) {
  // Later files refer to the records of earlier ones, so the order is fixed: rooms, then the
  // item catalogues the monsters are equipped from, then everything placed into rooms.
  std::deque<Feltplan> planer;
  const Laesefelter felter(planer);
  opretV(f, kilde.hent(navne.verden), felter);
  indRustning(f, kilde.hent(navne.rustninger), felter);
  indSkjold(f, kilde.hent(navne.skjolde), felter);
  indVaaben(f, kilde.hent(navne.vaaben), felter);
  indMonstre(f, kilde.hent(navne.monstre), felter);
  indTing(f, kilde.hent(navne.ting), felter);
  indNpcer(f, kilde.hent(navne.npcer), felter);
  indMonLok(f, kilde.hent(navne.mlink), felter);
  vLink(f, kilde.hent(navne.vlink), felter);
  rLink(f, kilde.hent(navne.rlink), felter);
  sLink(f, kilde.hent(navne.slink), felter);
  // Room pointers by position, the numbering opretV gave them. udgange_ and rumMedPersoner_ are
  // moved into the route net.
  std::vector<Felt*> rum(verden_.stoerrelse());
  for (std::size_t i = 0; i < rum.size(); ++i) rum[i] = verden_[i];
  soegning_ = std::make_unique<Rutesoegning>(
      Rumnet(std::move(rum), std::move(udgange_), std::move(rumMedPersoner_)));
  f.fortael(Tekstart::indlaesning, "\n");
  // The first spawn comes only after a full interval of ticks.
  spawnkontrol_ = kTikMellemSpawn;
}

Verden::~Verden() = default;

void Verden::meld(const Filtekst& fil, int linje, const std::string& tekst,
                  const Rapport::Mangel& mangel) const {
  if (rapport_ != nullptr) rapport_->fejl(fil.navn, linje, tekst, mangel);
}

std::unique_ptr<Verden> Verden::fraMappe(Fortaeller& f, Terningmotor& terninger,
                                         const std::string& mappe) {
  return std::make_unique<Verden>(f, terninger, Datakilde::fraMappe(mappe));
}

// Reads the rooms in two passes. The first creates each room, numbers it by position, files it
// under its data ID and keeps its exit IDs. The second resolves those IDs to positions, links the
// rooms and fills udgange_, the per-room table of exit positions the route search uses.
void Verden::opretV(Fortaeller& f, const Filtekst& fil, const Laesefelter& felter) {
  // The exit IDs of every room and the line it stands on, kept until all rooms are read: an exit
  // may name a later room.
  struct Link {
    std::array<int, Felt::kRetninger> Retninger;
    int linje;
  };
  std::vector<Link> l;
  f.fortael(Tekstart::indlaesning, "\nHent:");
  const Rumfelter& r = felter.rum;
  delLinjer(fil.tekst, r.antal, [&](const Linje& linje) {
    if (linje.harFelter(r.antal)) {
      auto felt = std::make_unique<Felt>(linje.tekst(r.titel), linje.tekst(r.beskrivelse),
                                         linje.tal(r.sikker) != 0);
      // The position is the size before adding, so rooms are numbered 0, 1, 2 in the order they
      // are read.
      felt->nummerer(static_cast<int>(verden_.stoerrelse()));
      verden_.tilfoej(linje.tal(r.id), std::move(felt));
      Link& link = l.emplace_back();
      for (int d = 0; d < Felt::kRetninger; ++d) link.Retninger[d] = linje.tal(r.udgange[d]);
      link.linje = linje.nummer();
    }
    // A dot is written for every line, whether it was read or not.
    skrivPrik(f);
  });

  f.fortael(Tekstart::indlaesning, "\nLink:");
  udgange_.resize(l.size());
  for (std::size_t q = 0; q < l.size(); ++q) {
    skrivPrik(f);
    // An exit that leads nowhere points back to its own room. Example: room 4 with a single exit,
    // in direction 2, to the room at position 9 gets 9 in direction 2 and 4 in every other
    // direction.
    udgange_[q].fill(static_cast<int>(q));
    for (int i = 0; i < Felt::kRetninger; ++i) {
      // Exit ID 0 means no exit and is not reported.
      if (l[q].Retninger[i] == 0) continue;
      const std::ptrdiff_t t = verden_.plads(l[q].Retninger[i]);
      // A negative position means the ID names no room: only that exit is reported and dropped,
      // and the room itself stays.
      if (t < 0) {
        meld(fil, l[q].linje,
             std::string("udgangen mod ") + Felt::kRetningsOrd[i] + " f\xf8rer til rum " +
                 std::to_string(l[q].Retninger[i]) + ", som ikke findes; udgangen bruges ikke",
             {Rapport::Katalogart::rum, l[q].Retninger[i]});
        continue;
      }
      verden_[q]->vedhaeftFelt(f, i, verden_[t]);
      udgange_[q][i] = static_cast<int>(t);
    }
  }
  // The heaven room is found by its data ID; startFelt decides where play begins.
  gFelt = verden_.find(kHimmelId);
  aFelt = startFelt();
}

// Armour and shields share one reader: each full line becomes a T made from name, description and
// AC value, filed under its ID.
template <typename T>
void Verden::indAcKatalog(Fortaeller& f, const Filtekst& fil, const Acfelter& felter,
                          const char* label, Katalog<T>& katalog) {
  const Acfelter& a = felter;
  delDatafil(f, fil.tekst, label, a.antal, [&](const Linje& l) {
    // A line short of the layout's fields is skipped without a report.
    if (!l.harFelter(a.antal)) return;
    katalog.tilfoej(l.tal(a.id),
                    std::make_unique<T>(l.tekst(a.navn), l.tekst(a.beskrivelse), l.tal(a.ac)));
  });
}

void Verden::indRustning(Fortaeller& f, const Filtekst& fil, const Laesefelter& felter) {
  indAcKatalog(f, fil, felter.rustninger, "Rustning:", rustninger_);
}

void Verden::indSkjold(Fortaeller& f, const Filtekst& fil, const Laesefelter& felter) {
  indAcKatalog(f, fil, felter.skjolde, "Skjold:", skjold_);
}

void Verden::indVaaben(Fortaeller& f, const Filtekst& fil, const Laesefelter& felter) {
  const Vaabenfelter& v = felter.vaaben;
  delDatafil(f, fil.tekst, "Vaaben:", v.antal, [&](const Linje& l) {
    if (!l.harFelter(v.antal)) return;
    // The order of Vaaben's four-int damage layout: dice, eyes per die, divisor, bonus.
    const int skade_[4] = {l.tal(v.terninger), l.tal(v.oejne), l.tal(v.divisor), l.tal(v.bonus)};
    vaaben_.tilfoej(l.tal(v.id), std::make_unique<Vaaben>(terninger_, l.tekst(v.navn),
                                                          l.tekst(v.beskrivelse), skade_));
  });
}

void Verden::indMonstre(Fortaeller& f, const Filtekst& fil, const Laesefelter& felter) {
  const Monsterfelter& m = felter.monstre;
  delDatafil(f, fil.tekst, "Mobs:", m.antal, [&](const Linje& l) {
    if (!l.harFelter(m.antal)) return;
    // Hit points are rolled here, from the world's dice, as the Vaesen is built.
    auto monster = std::make_unique<Vaesen>(
        terninger_, l.tekst(m.art), l.tal(m.niveau), l.tal(m.livsterninger), l.tal(m.bonusliv),
        l.tal(m.thac0), l.tal(m.angreb), l.tal(m.ac), l.tal(m.ep), l.tal(m.mindsteSkade),
        l.tal(m.stoersteSkade));
    // An equipment ID that names no catalogue entry leaves the slot empty.
    auto udstyr = [&](int felt, auto& katalog, const char* art, Rapport::Katalogart hvilket) {
      const int id = l.tal(felt);
      // ID 0 means the monster carries no such item, and nothing is reported.
      if (id == 0) return;
      if (Ting* t = katalog.find(id)) {
        // The slot points at the catalogue's own object.
        monster->brugTing(f, t);
      } else {
        meld(fil, l.nummer(),
             std::string("der er ") + art + " med ID " + std::to_string(id) +
                 "; monsteret g\xe5r uden",
             {hvilket, id});
      }
    };
    udstyr(m.vaaben, vaaben_,
           "intet v\xe5"
           "ben",
           Rapport::Katalogart::vaaben);
    udstyr(m.rustning, rustninger_, "ingen rustning", Rapport::Katalogart::rustning);
    udstyr(m.skjold, skjold_, "intet skjold", Rapport::Katalogart::skjold);
    // Filed under its data ID whether or not its equipment was found.
    monstre_.tilfoej(l.tal(m.id), std::move(monster));
  });
}

void Verden::indTing(Fortaeller& f, const Filtekst& fil, const Laesefelter& felter) {
  const Tingfelter& t = felter.ting;
  delDatafil(f, fil.tekst, "indsaetTing:", t.antal, [&](const Linje& l) {
    if (!l.harFelter(t.antal)) return;
    // The room is found by its data ID, not by its position.
    Felt* felt = verden_.find(l.tal(t.rum));
    if (felt == nullptr) {
      meld(fil, l.nummer(), ingenRum(l.tal(t.rum)) + "; tingen ligger ingen steder",
           {Rapport::Katalogart::rum, l.tal(t.rum)});
      return;
    }
    // ting_ owns the plain item; the room only holds its pointer.
    ting_.push_back(
        std::make_unique<Ting>(l.tekst(t.navn), l.tekst(t.beskrivelse), Ting::kAlmindelig));
    felt->indsaetTing(ting_.back().get());
  });
}

void Verden::indNpcer(Fortaeller& f, const Filtekst& fil, const Laesefelter& felter) {
  const Npcfelter& n = felter.npcer;
  delDatafil(f, fil.tekst, "Indlaeser NPC'er: ", n.antal, [&](const Linje& l) {
    if (!l.harFelter(n.antal)) return;
    // The NPC is kept before its references are checked, so a line with a bad ID still leaves an
    // NPC in Npcer that stands in no room.
    Npcer.push_back(std::make_unique<Npc>(l.tekst(n.navn), l.tekst(n.besked1), l.tekst(n.besked2),
                                          l.tekst(n.besked3), l.tekst(n.beskrivelse), l.tal(n.ep)));
    const int monsterId = l.tal(n.monster);
    const int monsterRum = l.tal(n.monsterRum);
    const int rum = l.tal(n.rum);
    Vaesen* monster = monstre_.find(monsterId);
    // Each lookup runs only if the one before it found something, so the first missing ID is the
    // one reported: the monster, then its room, then the NPC's own room.
    Felt* monsterFelt = monster != nullptr ? verden_.find(monsterRum) : nullptr;
    Felt* startFelt = monsterFelt != nullptr ? verden_.find(rum) : nullptr;
    if (startFelt == nullptr) {
      f.fortael(Tekstart::verdensfejl, "fejl i npc fil, kontakt udviklerne");
      const std::string navn = l.tekst(n.navn);
      meld(fil, l.nummer(),
           (monster == nullptr ? ingenMonster(monsterId) + ", som " + navn + " kan holde \xf8je med"
            : monsterFelt == nullptr
                ? ingenRum(monsterRum) + " til monsteret, som " + navn + " holder \xf8je med"
                : ingenRum(rum) + " til " + navn) +
               "; " + navn + " st\xe5r ingen steder",
           monster == nullptr       ? Rapport::Mangel{Rapport::Katalogart::monster, monsterId}
           : monsterFelt == nullptr ? Rapport::Mangel{Rapport::Katalogart::rum, monsterRum}
                                    : Rapport::Mangel{Rapport::Katalogart::rum, rum});
      return;
    }
    startFelt->indsaetNpc(Npcer.back().get(), monsterFelt, monster);
    // The NPC's room position is kept for the route search once per NPC, so one room may be listed
    // more than once.
    rumMedPersoner_.push_back(startFelt->nummer());
  });
}

void Verden::indMonLok(Fortaeller& f, const Filtekst& fil, const Laesefelter& felter) {
  const Placeringsfelter& p = felter.mlink;
  delDatafil(f, fil.tekst, "Indsaetter monstre i verden:", p.antal, [&](const Linje& l) {
    if (!l.harFelter(p.antal)) return;
    const int monsterId = l.tal(p.id);
    const int rum = l.tal(p.rum);
    Vaesen* monster = monstre_.find(monsterId);
    // The room is looked up only for a known monster, so an unknown monster is reported ahead of a
    // missing room.
    Felt* felt = monster != nullptr ? verden_.find(rum) : nullptr;
    if (felt == nullptr) {
      f.fortael(Tekstart::verdensfejl, "fejl i mlink fil, kontakt udviklerne");
      meld(fil, l.nummer(),
           (monster == nullptr ? ingenMonster(monsterId) : ingenRum(rum)) +
               "; linjen placerer intet",
           monster == nullptr ? Rapport::Mangel{Rapport::Katalogart::monster, monsterId}
                              : Rapport::Mangel{Rapport::Katalogart::rum, rum});
      return;
    }
    felt->indsaetVaesen(monster);
  });
}

// Shared by the weapon, armour and shield placements. With nulPlacererIntet, an item ID of 0 is
// skipped silently; without it, as for weapons, ID 0 is looked up like any other and reported when
// the catalogue lacks it.
template <typename T>
void Verden::placerTing(Fortaeller& f, const Filtekst& fil, const Placeringsfelter& felter,
                        const char* label, const Katalog<T>& katalog, const char* fejl,
                        bool nulPlacererIntet, const char* art) {
  const Placeringsfelter& p = felter;
  delDatafil(f, fil.tekst, label, p.antal, [&](const Linje& l) {
    if (!l.harFelter(p.antal)) return;
    const int tingId = l.tal(p.id);
    if (nulPlacererIntet && tingId == 0) return;
    const int rum = l.tal(p.rum);
    Felt* felt = verden_.find(rum);
    // The room is checked first, so a line whose room and item are both unknown reports the room.
    T* ting = felt != nullptr ? katalog.find(tingId) : nullptr;
    if (ting == nullptr) {
      f.fortael(Tekstart::verdensfejl, fejl);
      meld(fil, l.nummer(),
           (felt == nullptr ? ingenRum(rum)
                            : std::string("der er ") + art + " med ID " + std::to_string(tingId)) +
               "; linjen placerer intet",
           felt == nullptr ? Rapport::Mangel{Rapport::Katalogart::rum, rum}
                           : Rapport::Mangel{katalogAf<T>(), tingId});
      return;
    }
    felt->indsaetTing(ting);
  });
}

void Verden::vLink(Fortaeller& f, const Filtekst& fil, const Laesefelter& felter) {
  placerTing(f, fil, felter.vlink, "indsaetter vaaben:", vaaben_,
             "fejl v. indsaettlese af vaaben, felt ikke fundet", false, "intet vaaben");
}

void Verden::rLink(Fortaeller& f, const Filtekst& fil, const Laesefelter& felter) {
  placerTing(f, fil, felter.rlink, "indsaetter Rustninger:", rustninger_,
             "fejl v. indsaettlese af rustninger, felt ikke fundet", true, "ingen rustning");
}

void Verden::sLink(Fortaeller& f, const Filtekst& fil, const Laesefelter& felter) {
  placerTing(f, fil, felter.slink, "indsaetter skjold:", skjold_,
             "fejl v. indsaettlese af skjold, felt ikke fundet", true, "intet skjold");
}

// g.aktueltRum is a room position, and g.rum must hold one kept room per position in the order
// opretV numbered them; each room is handed the world's dice for what it restores.
void Verden::genopret(const Gemt& g) {
  aFelt = verden_[g.aktueltRum];
  spawnkontrol_ = g.spawnkontrol;
  for (std::size_t i = 0; i < verden_.stoerrelse(); ++i) verden_[i]->genopret(g.rum[i], terninger_);
}

// A word that matches no direction leaves r at -1 for the room's udgang to answer. aFelt becomes
// whatever room udgang returns.
void Verden::flyt(Fortaeller& f, const std::string& retning) {
  int r = -1;
  for (int d = 0; d < Felt::kRetninger && r < 0; ++d) {
    if (retning == Felt::kRetningsOrd[d]) r = d;
  }
  aFelt = aFelt->udgang(f, r);
}

// When no room without monsters is found, the current room stays as it is.
bool Verden::tilNaermesteUdenMonstre() {
  Felt* fredeligt = soegning_->naermesteUdenMonstre(aFelt);
  if (fredeligt == nullptr) return false;
  aFelt = fredeligt;
  return true;
}

// The way is written to f whether or not the search found the name.
bool Verden::find(Fortaeller& f, const std::string& navn) {
  const Rutesoegning::Rute& rute = soegning_->find(aFelt, navn);
  skrivVejvisning(f, navn, rute);
  return rute.fundet;
}

// The room's rest is told how dangerous the route search rates that room. A disturbed rest brings
// a wanderer only when a monster 1 to 3 levels below the resting creature exists and the room is
// not heaven; level 1 is spared outright. True comes back only when a monster was actually placed.
forloeb::Forloeb<bool> Verden::hvil(Fortaeller& f, Vaesen* v) {
  const bool forstyrret = co_await aFelt->hvil(f, v, soegning_->fare(aFelt));
  if (!forstyrret) co_return false;
  if (v->hentNiveau() == 1) {
    f(Tekstart::prosa) << "du er beskyttet af guderne\n";
    co_return false;
  }
  Vaesen* vandrer = findTilfaeldigtVaesen(v->hentNiveau());
  // Heaven is where the dead wake with one life point: a monster there would kill them again
  // before they could rest.
  if (vandrer == nullptr || aFelt == himlen()) co_return false;
  spawn(aFelt, vandrer);
  co_return true;
}

// Counts the NPCs standing in rooms and how many of them have given their reward; an NPC placed in
// no room is not counted.
Verden::Opgaver Verden::opgaver() const {
  Opgaver o;
  for (std::size_t i = 0; i < verden_.stoerrelse(); ++i) {
    for (const auto& person : verden_[i]->npcer()) {
      ++o.alle;
      if (person->harBeloennet()) ++o.loeste;
    }
  }
  return o;
}

// A sum of every room's revision, so a room whose revision grows changes the total; unsigned
// arithmetic wraps instead of overflowing.
std::uint64_t Verden::rumRevision() const {
  std::uint64_t r = 0;
  for (std::size_t i = 0; i < verden_.stoerrelse(); ++i) r += verden_[i]->revision();
  return r;
}

// Below the spawn level the counter is left alone. Otherwise every kTikMellemSpawn-th call tries a
// spawn, and the counter restarts even when no monster of a fitting level exists.
void Verden::tik(int i) {
  if (i < kLavesteNiveauMedSpawn) return;
  if (--spawnkontrol_ > 0) return;
  spawnkontrol_ = kTikMellemSpawn;
  Vaesen* vt = findTilfaeldigtVaesen(i);
  if (vt == nullptr) return;
  const std::vector<Felt*> felter = soegning_->felterIndenForRadius(aFelt, kRadiusForSpawn);
  // The nearest room but heaven, for the same reason a rest there is never disturbed.
  const auto rum =
      std::find_if(felter.begin(), felter.end(), [this](const Felt* f) { return f != himlen(); });
  // If every room within reach is heaven, nothing spawns.
  if (rum != felter.end()) spawn(*rum, vt);
}

// Example: niveau 5 collects every monster of level 2, 3 or 4 and rolls one die with as many eyes
// as there are candidates. With none, the die has no face, draws nothing and gives 0, so nullptr
// is returned.
Vaesen* Verden::findTilfaeldigtVaesen(int niveau) const {
  std::vector<Vaesen*> t;
  for (std::size_t i = 0; i < monstre_.stoerrelse(); ++i) {
    const int n = monstre_[i]->hentNiveau();
    // Levels niveau - 3 to niveau - 1, reckoned wide so that no level can overflow.
    const long long afstand = static_cast<long long>(niveau) - n;
    if (afstand >= 1 && afstand <= 3) t.push_back(monstre_[i]);
  }
  const int valg = Terning(terninger_).slaa(static_cast<int>(t.size()));
  return valg > 0 ? t[valg - 1] : nullptr;
}

void Verden::spawn(Felt* f, Vaesen* v) {
  f->indsaetVaesen(v);
}
