#include "Mening.h"

#include <algorithm>
#include <array>
#include <utility>

#include "Forslag.h"
#include "Kommandoer.h"

namespace raad {

namespace {

using kommandoer::Kommando;
using kommandoer::Tabel;
using kommandoer::Tager;

// The words players use for a direction, and the exit each means.
const std::pair<const char*, const char*> kRetningsord[] = {
    {"n", "nord"}, {"s", "syd"}, {"o", "ost"}, {"oe", "ost"}, {"v", "vest"}};

// What a player may try that the game has no command for, and the line that says so.
const std::pair<const char*, const char*> kUdenKommando[] = {
    {"spis", "Spillet har ingen mad; du f\xe5r liv igen ved at hvile (hvil)."},
    {"drik", "Spillet har ingen drikke; du f\xe5r liv igen ved at hvile (hvil)."},
    {"giv",
     "I spillet giver man ikke ting v\xe6k; en person bel\xf8nner dig, n\xe5r du "
     "har gjort, hvad den bad om (tal <person>)."},
};

// "tal med Jens" and "snak med Jens" name the person after "med".
const std::string kMed = "med ";

// The commands whose verbs include `plain`, the one that lists it first first: each place in the
// lists of verbs in turn, the commands of one place in the table's order.
std::vector<std::string> kommandoerForVerbum(const std::string& plain, Tabel t) {
  std::size_t laengst = 0;
  for (const Kommando& k : t) laengst = std::max(laengst, k.verber.size());
  std::vector<std::string> kommandoer;
  for (std::size_t plads = 0; plads < laengst; ++plads) {
    for (const Kommando& k : t) {
      if (plads < k.verber.size() && k.verber[plads] == plain) kommandoer.emplace_back(k.ord);
    }
  }
  const Kommando* g = kommandoer::somTager(Tager::udgang, t);
  for (const auto& [ord, retning] : kRetningsord) {
    if (plain == ord && g != nullptr) kommandoer.push_back(std::string(g->ord) + " " + retning);
  }
  return kommandoer;
}

// The words a misspelt command word is matched against: every command the player is told of.
std::vector<std::string> kendteOrd(Tabel t) {
  std::vector<std::string> ord;
  for (const Kommando& k : t) {
    if (!k.hemmelig) ord.emplace_back(k.ord);
  }
  return ord;
}

// The commands that `ord` may mean, the likeliest first: the one its verb stands for, then those
// spelt alike or a typo away.
std::vector<std::string> kommandoerFor(const std::string& ord, bool harArgument, Tabel t) {
  std::vector<std::string> kommandoer = kommandoerForVerbum(almindelig(ord), t);
  const std::vector<std::string> kendte = kendteOrd(t);
  std::vector<std::string> rest = kendte;
  while (const auto kommando = naermeste(ord, rest)) {
    kommandoer.push_back(*kommando);
    rest.erase(std::find(rest.begin(), rest.end(), *kommando));
  }
  // A letter left in the line from a key pressed before it ("qg ost"). Alone, a two-letter word
  // is more likely a word of its own ("ja") than a stray letter before a one-letter command.
  if (kommandoer.empty() && ord.size() > 1 && (harArgument || ord.size() > 2)) {
    const auto kommando = std::find(kendte.begin(), kendte.end(), ord.substr(1));
    if (kommando != kendte.end()) kommandoer.push_back(*kommando);
  }
  return kommandoer;
}

// The names the object of `kommando` is one of; none for a command that takes no name, or takes
// an item (which may be of either kind).
const std::vector<std::string>* objekterFor(Tager tager, const Navne& navne) {
  switch (tager) {
    case Tager::udgang:
      return &navne.udgange;
    case Tager::person:
      return &navne.personer;
    case Tager::personOveralt:
      return &navne.allePersoner;
    case Tager::monster:
      return &navne.monstre;
    case Tager::intet:
    case Tager::ting:
    case Tager::udstyr:
    case Tager::gemtSpil:
      break;
  }
  return nullptr;
}

// The names a bare name of what `tager` takes is looked for among.
const std::vector<std::string>* navneAfArten(Tager tager, const Navne& navne) {
  if (tager == Tager::ting) return &navne.ting;
  if (tager == Tager::udstyr) return &navne.udstyr;
  return objekterFor(tager, navne);
}

bool tagerTing(Tager tager) {
  return tager == Tager::ting || tager == Tager::udstyr;
}

std::optional<std::string> tingFor(Tager tager, const std::string& navn, const Navne& navne) {
  if (!tagerTing(tager)) return std::nullopt;
  if (auto ting = navnSomSpilletStaverDet(navn, navne.ting)) return ting;
  return navnSomSpilletStaverDet(navn, navne.udstyr);
}

// A command that needs a name, alone: the command with what it needs, and an example from the
// names here when there is one ("g <udgang>: g nord").
std::string medHvadDerSkalTil(const std::string& kommando, const Kommando* k, const Navne& navne) {
  const std::string_view hvad = k == nullptr ? "" : kommandoer::hvadDerSkalTil(k->tager);
  if (hvad.empty()) return kommando;
  const std::vector<std::string>* eksempler = navneAfArten(k->tager, navne);
  const std::string brug = kommando + " " + std::string(hvad);
  if (eksempler == nullptr || eksempler->empty()) return brug;
  return brug + ": " + kommando + " " + eksempler->front();
}

// `kommando` with `argument`, the object spelt as the game spells it; none when the object is
// none of the names the command takes here.
std::optional<std::string> medObjekt(const std::string& kommando, std::string argument,
                                     const Navne& navne, Tabel t) {
  const Kommando* k = kommandoer::find(kommando, true, t);
  if (argument == "<") return medHvadDerSkalTil(kommando, k, navne);
  if (k == nullptr) return std::nullopt;
  if (k->tager == Tager::person && argument.starts_with(kMed)) argument.erase(0, kMed.size());
  std::optional<std::string> objekt = tingFor(k->tager, argument, navne);
  if (const auto* objekter = objekterFor(k->tager, navne); objekter != nullptr) {
    objekt = navnSomSpilletStaverDet(argument, *objekter);
  }
  if (!objekt) return std::nullopt;
  return kommando + " " + *objekt;
}

// What a bare name may name, in the order its command is looked for.
constexpr std::array kNavnenesArter = {Tager::udgang, Tager::person, Tager::monster, Tager::ting,
                                       Tager::udstyr};

// True when `linje` is spelt alike one of the names here, but for case and the Danish letters.
bool staverEtNavn(const std::string& linje, const Navne& navne) {
  const std::string plain = almindelig(linje);
  return std::any_of(kNavnenesArter.begin(), kNavnenesArter.end(), [&](Tager art) {
    const std::vector<std::string>& navneAfArt = *navneAfArten(art, navne);
    return std::any_of(navneAfArt.begin(), navneAfArt.end(),
                       [&](const std::string& navn) { return almindelig(navn) == plain; });
  });
}

// A line that is only a name: the command that fits what it names, an exit before a person
// before a monster before an item.
std::optional<std::string> kommandoForNavn(const std::string& linje, const Navne& navne, Tabel t) {
  for (const Tager art : kNavnenesArter) {
    const auto k = std::find_if(
        t.begin(), t.end(), [art](const Kommando& k) { return k.forNavnAlene && k.tager == art; });
    if (k == t.end()) continue;
    if (const auto navn = navnSomSpilletStaverDet(linje, *navneAfArten(art, navne))) {
      return std::string(k->ord) + " " + *navn;
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> ingenSaadanKommando(const std::string& ord) {
  const std::string plain = almindelig(ord);
  for (const auto& [verbum, linje] : kUdenKommando) {
    if (plain == verbum) return linje;
  }
  return std::nullopt;
}

std::optional<std::string> navnSomSpilletStaverDet(const std::string& navn,
                                                   const std::vector<std::string>& kandidater) {
  if (std::find(kandidater.begin(), kandidater.end(), navn) != kandidater.end()) return navn;
  return naermeste(navn, kandidater);
}

std::optional<std::string> ment(const std::string& ord, const std::string& argument,
                                const Navne& navne, Tabel t) {
  const std::string linje = argument == "<" ? ord : ord + " " + argument;
  // A name of the room beats a command one typo away: "ned" is the way down, not "bed".
  if (staverEtNavn(linje, navne)) return kommandoForNavn(linje, navne, t);
  const std::vector<std::string> kommandoer = kommandoerFor(ord, argument != "<", t);
  // The command whose object is here comes first: "tag kofte" takes the coat, not talks to it.
  for (const std::string& kommando : kommandoer) {
    if (auto linje = medObjekt(kommando, argument, navne, t)) return linje;
  }
  if (!kommandoer.empty()) return kommandoer.front() + " " + argument;
  return kommandoForNavn(linje, navne, t);
}

}  // namespace raad
