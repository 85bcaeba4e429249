/*
 * Every public method writes nothing unless a player watches (tilskuer_). When one does, it builds
 * the names the room offers with navneI and asks the functions of Mening.h for a suggestion or a
 * line, then writes through f_, mostly after f_.begyndRaekke(). The not-found methods each try a
 * few options in turn: a match among what the command takes, a person or item that another command
 * takes, or a word of the room's text. When those fail, they fall back to a fixed line or the
 * command's help row.
 */
#include "Raadgiver.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>

#include "Felt.h"
#include "Forslag.h"
#include "Mening.h"
#include "Npc.h"
#include "Ting.h"
#include "Vaesen.h"

namespace raad {

using fortaeller::Tekstart;

namespace {

constexpr int kMinutterPrTime = 60;
// A rest of 480 minutes or more counts as full in hvilSlut; any shorter rest that no monster broke
// reads as uneasy.
constexpr int kFuldHvile = 8 * kMinutterPrTime;

const char* const kUkendt = "Ukendt ord; skriv hjaelp for at se alle kommandoer.";

const char* const kAlleKommandoerTop = "Alle kommandoer (<> skriver du selv, [] kan udelades):";
const char* const kAlleKommandoerBund =
    "Skriv navne med store og sm\xe5 bogstaver, som rummet viser.";

// The element type is given explicitly at each call, so the captureless lambdas convert to the
// function pointer; with T deduced instead, that conversion would not be considered and the call
// would not compile.
template <typename T>
std::vector<std::string> navnePaa(const std::vector<T>& ting, std::string (*navn)(const T&)) {
  std::vector<std::string> navne;
  navne.reserve(ting.size());
  std::transform(ting.begin(), ting.end(), std::back_inserter(navne), navn);
  return navne;
}

std::vector<std::string> personnavne(const std::vector<std::unique_ptr<Npc>>& personer) {
  return navnePaa<std::unique_ptr<Npc>>(
      personer, [](const std::unique_ptr<Npc>& n) { return n->hentNavn(); });
}

std::vector<std::string> monsternavne(const Felt& felt) {
  return navnePaa<std::unique_ptr<Vaesen>>(
      felt.vaesner(), [](const std::unique_ptr<Vaesen>& v) { return v->hentArt(); });
}

std::vector<std::string> tingnavne(const Felt& felt) {
  return navnePaa<Ting*>(felt.ting(), [](Ting* const& t) { return t->hentNavn(); });
}

// Exits are listed in Felt's direction order, by the game's own direction words, and only for
// directions where harUdgang holds.
std::vector<std::string> udgangsord(const Felt& felt) {
  std::vector<std::string> ord;
  for (int d = 0; d < Felt::kRetninger; ++d) {
    if (felt.harUdgang(d)) ord.emplace_back(Felt::kRetningsOrd[d]);
  }
  return ord;
}

// The names a player can give in `felt`, and the persons of the whole world for "find".
Navne navneI(const Felt& felt, const std::vector<std::unique_ptr<Npc>>& allePersoner = {}) {
  // The fields follow Navne's declaration order; ting and udstyr start empty and are filled by the
  // loop below.
  Navne navne{udgangsord(felt),
              personnavne(felt.npcer()),
              personnavne(allePersoner),
              monsternavne(felt),
              {},
              {},
              felt.hentOversigt(),
              felt.hentBeskrivelse()};
  // Only kAlmindelig items go to ting; every other type, weapon, armour or shield alike, goes to
  // udstyr.
  for (const Ting* t : felt.ting()) {
    (t->hentType() == Ting::kAlmindelig ? navne.ting : navne.udstyr).push_back(t->hentNavn());
  }
  return navne;
}

// Yields an empty word when no command of t takes this kind of name.
std::string ordForArt(kommandoer::Tager tager, kommandoer::Tabel t) {
  const kommandoer::Kommando* k = kommandoer::somTager(tager, t);
  return k == nullptr ? "" : std::string(k->ord);
}

}  // namespace

void Raadgiver::skrivForslag(const std::string& forslag) const {
  // "kl?" asked as "kl??" reads as a slip.
  if (forslag.ends_with("?")) {
    f_(Tekstart::prosa) << "Mente du: " << forslag << " (med sp\xf8rgsm\xe5lstegn)\n";
  } else {
    f_(Tekstart::prosa) << "Mente du: " << forslag << "?\n";
  }
}

void Raadgiver::skrivLinje(const std::string& linje) const {
  f_(Tekstart::prosa) << linje << "\n";
}

// Writes nothing for an unknown command or one whose help row is empty.
void Raadgiver::skrivBrug(const std::string& kommando) const {
  const kommandoer::Kommando* k = kommandoer::find(kommando, true, tabel_);
  if (k != nullptr && !k->hjaelpelinje.empty()) f_(Tekstart::liste) << k->hjaelpelinje << "\n";
}

void Raadgiver::introduktionSlut() const {
  if (!tilskuer_) return;
  f_(Tekstart::prosa) << "(Skriv hjaelp ved spillets prompt for at se alle kommandoer.)\n";
}

void Raadgiver::velkommenTilbage(const std::string& navn) const {
  if (!tilskuer_) return;
  f_.begyndRaekke();
  f_(Tekstart::prosa) << "Velkommen tilbage, " << navn
                      << "! Dit spil forts\xe6tter, hvor du slap det.\n";
}

void Raadgiver::stedVist(const Felt& felt) const {
  if (!tilskuer_) return;
  f_.begyndRaekke();
  f_(Tekstart::prosa) << "Du st\xe5r i: " << felt.hentOversigt() << "\n";
}

void Raadgiver::genfoedtIHimlen() const {
  if (!tilskuer_) return;
  f_.begyndRaekke();
  f_(Tekstart::prosa)
      << "(Monstre kan vente uden for himlen; skriv bed, s\xe5 f\xf8rer et lys dig uden om dem.)\n";
}

// The unknown-word line always comes first, followed by at most one more line: a meant command
// wins over svar's explanation. All persons of the world are passed so that a mistyped "find" can
// still name someone elsewhere.
void Raadgiver::ukendtOrd(const std::string& ord, const std::string& argument, const Felt& felt,
                          const std::vector<std::unique_ptr<Npc>>& allePersoner) const {
  if (!tilskuer_) return;
  f_.begyndRaekke();
  f_(Tekstart::prosa) << kUkendt << "\n";
  const Navne navne = navneI(felt, allePersoner);
  if (const auto forslag = ment(ord, argument, navne, tabel_)) {
    skrivForslag(*forslag);
  } else if (const auto linje = svar(ord, argument, navne, tabel_)) {
    skrivLinje(*linje);
  }
}

void Raadgiver::personIkkeFundet(const std::string& kommando, const std::string& navn,
                                 const std::vector<std::unique_ptr<Npc>>& personer) const {
  // foreslaa has already written when it returns true, either the usage for a missing name or a
  // matching person. Otherwise only a command that takes a person anywhere gets its help row.
  if (!tilskuer_ || foreslaa(kommando, navn, personnavne(personer))) return;
  // "find praesten": the words name nobody; the help's row shows what find needs.
  const kommandoer::Kommando* k = kommandoer::find(kommando, true, tabel_);
  if (k == nullptr || k->tager != kommandoer::Tager::personOveralt) return;
  f_.begyndRaekke();
  skrivBrug(kommando);
}

void Raadgiver::tingIkkeFundet(const std::string& kommando, const std::string& navn,
                               const Felt& felt) const {
  if (!tilskuer_ || foreslaa(kommando, navn, tingnavne(felt))) return;
  andenArt(navn, felt);
}

void Raadgiver::monsterIkkeFundet(const std::string& kommando, const std::string& art,
                                  const Felt& felt) const {
  if (!tilskuer_) return;
  const kommandoer::Kommando* k = kommandoer::find(kommando, true, tabel_);
  // An attack here means a known command whose virkerAlene is false; for any other command a
  // failed andenArt leaves nothing said.
  const bool angreb = k != nullptr && !k->virkerAlene;
  // andenArt runs first, so a name of an item or person gets that command's suggestion. A bare "<"
  // fails it and falls through to the no-monster line.
  if (andenArt(art, felt) || !angreb) return;
  f_.begyndRaekke();
  skrivLinje(kIngenMonstre);
}

bool Raadgiver::andenArt(const std::string& navn, const Felt& felt) const {
  // "<" means no name was given, so there is nothing to match.
  if (navn == "<") return false;
  const Navne navne = navneI(felt);
  std::optional<std::string> forslag;
  // Persons are tried before items, so a name that fits both gets the person command.
  if (const auto person = objekt(navn, navne.personer)) {
    forslag = ordForArt(kommandoer::Tager::person, tabel_) + " " + *person;
  } else if (const auto ting = objekt(navn, tingnavne(felt))) {
    forslag = ordForArt(kommandoer::Tager::ting, tabel_) + " " + *ting;
  }
  // A suggestion is shown only if forstaas accepts the whole line in this room; otherwise the
  // room's text is tried.
  if (forslag && forstaas(*forslag, navne, tabel_)) {
    f_.begyndRaekke();
    skrivForslag(*forslag);
    return true;
  }
  const auto linje = delAfRummet(navn, navne);
  if (!linje) return false;
  f_.begyndRaekke();
  skrivLinje(*linje);
  return true;
}

void Raadgiver::udgangIkkeFundet(const std::string& retning, const Felt& felt) const {
  if (!tilskuer_) return;
  const kommandoer::Kommando* g = kommandoer::somTager(kommandoer::Tager::udgang, tabel_);
  const std::string ord = g == nullptr ? "" : std::string(g->ord);
  const std::vector<std::string> udgange = udgangsord(felt);
  // A direction word that has no exit here gets the no-exit line, e.g. "til syd" with no south
  // exit gives "Der er ingen udgang mod syd her.". Any other word goes to foreslaa, and when that
  // finds nothing, the help row of the exit command is written.
  const auto hvorhen = retningI(retning);
  // A move into a wall shows the room again, as a move does: without a word it reads as one.
  if (hvorhen && std::find(udgange.begin(), udgange.end(), *hvorhen) == udgange.end()) {
    f_.begyndRaekke();
    skrivLinje(ingenUdgang(*hvorhen));
  } else if (!foreslaa(ord, retning, udgange)) {
    f_.begyndRaekke();
    skrivBrug(ord);
  }
}

bool Raadgiver::foreslaa(const std::string& kommando, const std::string& argument,
                         const std::vector<std::string>& navne) const {
  if (!tilskuer_) return false;
  // A missing argument counts as shown even if skrivBrug finds no help row and writes nothing.
  if (argument == "<") {
    f_.begyndRaekke();
    skrivBrug(kommando);
    return true;
  }
  const kommandoer::Kommando* k = kommandoer::find(kommando, true, tabel_);
  // Direction words ("s", "sydpaa") are read as exits only for a command that takes an exit.
  const auto navn = objekt(argument, navne, k != nullptr && k->tager == kommandoer::Tager::udgang);
  if (!navn) return false;
  f_.begyndRaekke();
  skrivForslag(kommando + " " + *navn);
  return true;
}

void Raadgiver::hjaelpVist() const {
  if (!tilskuer_) return;
  f_(Tekstart::prosa)
      << "Skriv hjaelp for at se alle kommandoer, ogs\xe5 find, gem, hent og slut.\n";
}

void Raadgiver::alleKommandoer() const {
  if (!tilskuer_) return;
  // One list stream carries the heading, every help row in the order hjaelpelinjer gives, and the
  // closing line.
  auto liste = f_(Tekstart::liste);
  liste << kAlleKommandoerTop << "\n";
  for (const std::string_view linje : kommandoer::hjaelpelinjer(tabel_)) liste << linje << "\n";
  liste << kAlleKommandoerBund << "\n";
}

void Raadgiver::tingTagetOp(const Ting& ting, const Ting* lagtFra) const {
  if (!tilskuer_) return;
  f_.begyndRaekke();
  auto ud = f_(Tekstart::prosa);
  ud << "Du tager " << ting.hentNavn();
  // A weapon and armour each get their own placement phrase; any other type gets the shield's
  // phrase.
  switch (ting.hentType()) {
    case Ting::kVaaben:
      ud << " i h\xf8jre h\xe5nd";
      break;
    case Ting::kRustning:
      ud << " p\xe5";
      break;
    default:
      ud << " p\xe5 venstre arm";
      break;
  }
  // A null lagtFra means nothing was put down, and the clause is left out.
  if (lagtFra != nullptr) ud << " og l\xe6gger " << lagtFra->hentNavn() << " p\xe5 gulvet";
  ud << ".\n";
}

void Raadgiver::hvileAfslaaet(const std::string& svar) {
  const std::string plain = almindelig(svar);
  // The hint is given once per Raadgiver and only for an answer that is not exactly "Ja" but whose
  // almindelig form is "ja" or "j". The flag is set only once the hint is actually written.
  if (!tilskuer_ || jaForklaret_ || svar == "Ja" || (plain != "ja" && plain != "j")) return;
  jaForklaret_ = true;
  f_.begyndRaekke();
  f_(Tekstart::prosa) << "(Du hviler kun, n\xe5r du svarer Ja med stort J.)\n";
}

void Raadgiver::hvilSlut(int minutter, bool monsterKom, int liv, int maxLiv) const {
  if (!tilskuer_ || minutter <= 0) return;
  f_.begyndRaekke();
  // Whole hours by integer division: 90 minutes give 1 and the singular unit, and 59 minutes give
  // 0 with the plural.
  const int timer = minutter / kMinutterPrTime;
  const char* const enhed = timer == 1 ? " time" : " timer";
  auto ud = f_(Tekstart::prosa);
  // A monster's waking wins over the length of the rest; the life line follows in every case.
  if (monsterKom) {
    ud << "Et monster v\xe6kker dig efter " << timer << enhed << "!";
  } else if (minutter < kFuldHvile) {
    ud << "Uro v\xe6kker dig efter " << timer << enhed << "; du er ikke udhvilet.";
  } else {
    ud << "Du v\xe5gner udhvilet efter " << timer << enhed << ".";
  }
  ud << " Liv: " << liv << "/" << maxLiv << "\n";
}

}  // namespace raad
