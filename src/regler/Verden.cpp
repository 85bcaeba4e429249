#include "Verden.h"

#include <algorithm>
#include <array>
#include <type_traits>
#include <utility>

#include "Datafil.h"
#include "fortaeller/Fortaeller.h"

using fortaeller::Fortaeller;
using fortaeller::Tekstart;

namespace {

// Separator capacities: the shared table holds 14 positions, some readers keep their own.
constexpr int kDelteSeparatorer = 14;
constexpr int kVerdenSeparatorer = 10;
constexpr int kVaabenSeparatorer = 9;
constexpr int kNpcSeparatorer = 9;
constexpr int kMonsterSeparatorer = 14;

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
  if constexpr (std::is_same_v<T, Vaaben>) return Rapport::Katalogart::vaaben;
  if constexpr (std::is_same_v<T, Rustning>) return Rapport::Katalogart::rustning;
  return Rapport::Katalogart::skjold;
}

constexpr int kRadiusForSpawn = 3;
constexpr int kLavesteNiveauMedSpawn = 2;

}  // namespace

Verden::Verden(Fortaeller& f, Terningmotor& terninger, std::string vFil_, std::string rFil_,
               std::string vaFil_, std::string mFil_, std::string tingFil_, std::string mLinkFil_,
               std::string vLinkFil_, std::string rLinkFil_, std::string NPCFil_,
               std::string sLinkFil_, std::string sFil_)
    : Verden(f, terninger, Datakilde::fraMappe({}),
             {std::move(vFil_), std::move(rFil_), std::move(sFil_), std::move(vaFil_),
              std::move(mFil_), std::move(tingFil_), std::move(NPCFil_), std::move(mLinkFil_),
              std::move(vLinkFil_), std::move(rLinkFil_), std::move(sLinkFil_)}) {}

Verden::Verden(Fortaeller& f, Terningmotor& terninger, const Datakilde& kilde,
               const Datafilnavne& navne, Rapport* rapport)
    : terninger_(terninger), rapport_(rapport) {
  // Later files refer to the records of earlier ones, so the order is fixed: rooms, then the
  // item catalogues the monsters are equipped from, then everything placed into rooms.
  opretV(f, kilde.hent(navne.verden));
  indRustning(f, kilde.hent(navne.rustninger));
  indSkjold(f, kilde.hent(navne.skjolde));
  indVaaben(f, kilde.hent(navne.vaaben));
  indMonstre(f, kilde.hent(navne.monstre));
  indTing(f, kilde.hent(navne.ting));
  indNpcer(f, kilde.hent(navne.npcer));
  indMonLok(f, kilde.hent(navne.mlink));
  vLink(f, kilde.hent(navne.vlink));
  rLink(f, kilde.hent(navne.rlink));
  sLink(f, kilde.hent(navne.slink));
  std::vector<Felt*> rum(verden_.stoerrelse());
  for (std::size_t i = 0; i < rum.size(); ++i) rum[i] = verden_[i];
  soegning_ = std::make_unique<Rutesoegning>(
      Rumnet(std::move(rum), std::move(udgange_), std::move(rumMedPersoner_)));
  f.fortael(Tekstart::indlaesning, "\n");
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

void Verden::opretV(Fortaeller& f, const Filtekst& fil) {
  // The exit IDs of every room and the line it stands on, kept until all rooms are read: an exit
  // may name a later room.
  struct Link {
    std::array<int, Felt::kRetninger> Retninger;
    int linje;
  };
  std::vector<Link> l;
  f.fortael(Tekstart::indlaesning, "\nHent:");
  delLinjer(fil.tekst, kVerdenSeparatorer, [&](const Linje& linje) {
    if (linje.harFelter(10)) {
      auto felt = std::make_unique<Felt>(linje.tekst(1), linje.tekst(2), linje.tal(9) != 0);
      felt->nummerer(static_cast<int>(verden_.stoerrelse()));
      verden_.tilfoej(linje.tal(0), std::move(felt));
      Link& link = l.emplace_back();
      for (int d = 0; d < Felt::kRetninger; ++d) link.Retninger[d] = linje.tal(3 + d);
      link.linje = linje.nummer();
    }
    skrivPrik(f);
  });

  f.fortael(Tekstart::indlaesning, "\nLink:");
  udgange_.resize(l.size());
  for (std::size_t q = 0; q < l.size(); ++q) {
    skrivPrik(f);
    udgange_[q].fill(static_cast<int>(q));
    for (int i = 0; i < Felt::kRetninger; ++i) {
      if (l[q].Retninger[i] == 0) continue;
      const std::ptrdiff_t t = verden_.plads(l[q].Retninger[i]);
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
  gFelt = verden_.find(kHimmelId);
  aFelt = startFelt();
}

template <typename T>
void Verden::indAcKatalog(Fortaeller& f, const Filtekst& fil, const char* label,
                          Katalog<T>& katalog) {
  delDatafil(f, fil.tekst, label, kDelteSeparatorer, [&](const Linje& l) {
    if (!l.harFelter(4)) return;
    katalog.tilfoej(l.tal(0), std::make_unique<T>(l.tekst(1), l.tekst(3), l.tal(2)));
  });
}

void Verden::indRustning(Fortaeller& f, const Filtekst& fil) {
  indAcKatalog(f, fil, "Rustning:", rustninger_);
}

void Verden::indSkjold(Fortaeller& f, const Filtekst& fil) {
  indAcKatalog(f, fil, "Skjold:", skjold_);
}

void Verden::indVaaben(Fortaeller& f, const Filtekst& fil) {
  delDatafil(f, fil.tekst, "Vaaben:", kVaabenSeparatorer, [&](const Linje& l) {
    if (!l.harFelter(7)) return;
    const int skade_[4] = {l.tal(2), l.tal(3), l.tal(4), l.tal(5)};
    vaaben_.tilfoej(l.tal(0), std::make_unique<Vaaben>(terninger_, l.tekst(1), l.tekst(6), skade_));
  });
}

void Verden::indMonstre(Fortaeller& f, const Filtekst& fil) {
  delDatafil(f, fil.tekst, "Mobs:", kMonsterSeparatorer, [&](const Linje& l) {
    if (!l.harFelter(14)) return;
    auto monster =
        std::make_unique<Vaesen>(terninger_, l.tekst(1), l.tal(9), l.tal(4), l.tal(5), l.tal(6),
                                 l.tal(7), l.tal(2), l.tal(10), l.tal(11), l.tal(12));
    // An equipment ID that names no catalogue entry leaves the slot empty.
    auto udstyr = [&](int felt, auto& katalog, const char* art, Rapport::Katalogart hvilket) {
      const int id = l.tal(felt);
      if (id == 0) return;
      if (Ting* t = katalog.find(id)) {
        monster->brugTing(f, t);
      } else {
        meld(fil, l.nummer(),
             std::string("der er ") + art + " med ID " + std::to_string(id) +
                 "; monsteret g\xe5r uden",
             {hvilket, id});
      }
    };
    udstyr(8, vaaben_,
           "intet v\xe5"
           "ben",
           Rapport::Katalogart::vaaben);
    udstyr(3, rustninger_, "ingen rustning", Rapport::Katalogart::rustning);
    udstyr(13, skjold_, "intet skjold", Rapport::Katalogart::skjold);
    monstre_.tilfoej(l.tal(0), std::move(monster));
  });
}

void Verden::indTing(Fortaeller& f, const Filtekst& fil) {
  delDatafil(f, fil.tekst, "indsaetTing:", kDelteSeparatorer, [&](const Linje& l) {
    if (!l.harFelter(4)) return;
    Felt* felt = verden_.find(l.tal(3));
    if (felt == nullptr) {
      meld(fil, l.nummer(), ingenRum(l.tal(3)) + "; tingen ligger ingen steder",
           {Rapport::Katalogart::rum, l.tal(3)});
      return;
    }
    ting_.push_back(std::make_unique<Ting>(l.tekst(1), l.tekst(2), Ting::kAlmindelig));
    felt->indsaetTing(ting_.back().get());
  });
}

void Verden::indNpcer(Fortaeller& f, const Filtekst& fil) {
  delDatafil(f, fil.tekst, "Indlaeser NPC'er: ", kNpcSeparatorer, [&](const Linje& l) {
    if (!l.harFelter(9)) return;
    Npcer.push_back(std::make_unique<Npc>(l.tekst(0), l.tekst(4), l.tekst(5), l.tekst(6),
                                          l.tekst(7), l.tal(8)));
    Vaesen* monster = monstre_.find(l.tal(2));
    Felt* monsterFelt = monster != nullptr ? verden_.find(l.tal(3)) : nullptr;
    Felt* startFelt = monsterFelt != nullptr ? verden_.find(l.tal(1)) : nullptr;
    if (startFelt == nullptr) {
      f.fortael(Tekstart::verdensfejl, "fejl i npc fil, kontakt udviklerne");
      const std::string navn = l.tekst(0);
      meld(fil, l.nummer(),
           (monster == nullptr ? ingenMonster(l.tal(2)) + ", som " + navn + " kan holde \xf8je med"
            : monsterFelt == nullptr
                ? ingenRum(l.tal(3)) + " til monsteret, som " + navn + " holder \xf8je med"
                : ingenRum(l.tal(1)) + " til " + navn) +
               "; " + navn + " st\xe5r ingen steder",
           monster == nullptr       ? Rapport::Mangel{Rapport::Katalogart::monster, l.tal(2)}
           : monsterFelt == nullptr ? Rapport::Mangel{Rapport::Katalogart::rum, l.tal(3)}
                                    : Rapport::Mangel{Rapport::Katalogart::rum, l.tal(1)});
      return;
    }
    startFelt->indsaetNpc(Npcer.back().get(), monsterFelt, monster);
    rumMedPersoner_.push_back(startFelt->nummer());
  });
}

void Verden::indMonLok(Fortaeller& f, const Filtekst& fil) {
  delDatafil(f, fil.tekst, "Indsaetter monstre i verden:", kDelteSeparatorer, [&](const Linje& l) {
    if (!l.harFelter(2)) return;
    Vaesen* monster = monstre_.find(l.tal(0));
    Felt* felt = monster != nullptr ? verden_.find(l.tal(1)) : nullptr;
    if (felt == nullptr) {
      f.fortael(Tekstart::verdensfejl, "fejl i mlink fil, kontakt udviklerne");
      meld(fil, l.nummer(),
           (monster == nullptr ? ingenMonster(l.tal(0)) : ingenRum(l.tal(1))) +
               "; linjen placerer intet",
           monster == nullptr ? Rapport::Mangel{Rapport::Katalogart::monster, l.tal(0)}
                              : Rapport::Mangel{Rapport::Katalogart::rum, l.tal(1)});
      return;
    }
    felt->indsaetVaesen(monster);
  });
}

template <typename T>
void Verden::placerTing(Fortaeller& f, const Filtekst& fil, const char* label,
                        const Katalog<T>& katalog, const char* fejl, bool nulPlacererIntet,
                        const char* art) {
  delDatafil(f, fil.tekst, label, kDelteSeparatorer, [&](const Linje& l) {
    if (!l.harFelter(2)) return;
    const int tingId = l.tal(0);
    if (nulPlacererIntet && tingId == 0) return;
    Felt* felt = verden_.find(l.tal(1));
    T* ting = felt != nullptr ? katalog.find(tingId) : nullptr;
    if (ting == nullptr) {
      f.fortael(Tekstart::verdensfejl, fejl);
      meld(fil, l.nummer(),
           (felt == nullptr ? ingenRum(l.tal(1))
                            : std::string("der er ") + art + " med ID " + std::to_string(tingId)) +
               "; linjen placerer intet",
           felt == nullptr ? Rapport::Mangel{Rapport::Katalogart::rum, l.tal(1)}
                           : Rapport::Mangel{katalogAf<T>(), tingId});
      return;
    }
    felt->indsaetTing(ting);
  });
}

void Verden::vLink(Fortaeller& f, const Filtekst& fil) {
  placerTing(f, fil, "indsaetter vaaben:", vaaben_,
             "fejl v. indsaettlese af vaaben, felt ikke fundet", false, "intet vaaben");
}

void Verden::rLink(Fortaeller& f, const Filtekst& fil) {
  placerTing(f, fil, "indsaetter Rustninger:", rustninger_,
             "fejl v. indsaettlese af rustninger, felt ikke fundet", true, "ingen rustning");
}

void Verden::sLink(Fortaeller& f, const Filtekst& fil) {
  placerTing(f, fil, "indsaetter skjold:", skjold_,
             "fejl v. indsaettlese af skjold, felt ikke fundet", true, "intet skjold");
}

void Verden::genopret(const Gemt& g) {
  aFelt = verden_[g.aktueltRum];
  spawnkontrol_ = g.spawnkontrol;
  for (std::size_t i = 0; i < verden_.stoerrelse(); ++i) verden_[i]->genopret(g.rum[i], terninger_);
}

void Verden::flyt(Fortaeller& f, const std::string& retning) {
  int r = -1;
  for (int d = 0; d < Felt::kRetninger && r < 0; ++d) {
    if (retning == Felt::kRetningsOrd[d]) r = d;
  }
  aFelt = aFelt->udgang(f, r);
}

bool Verden::find(Fortaeller& f, const std::string& navn) {
  const Rutesoegning::Rute& rute = soegning_->find(aFelt, navn);
  skrivVejvisning(f, navn, rute);
  return rute.fundet;
}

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
  if (rum != felter.end()) spawn(*rum, vt);
}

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
