#include "Mening.h"

#include <algorithm>
#include <array>
#include <string_view>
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
    {"n", "nord"},      {"s", "syd"},      {"o", "ost"},        {"oe", "ost"},
    {"v", "vest"},      {"oest", "ost"},   {"nordpaa", "nord"}, {"sydpaa", "syd"},
    {"oestpaa", "ost"}, {"ostpaa", "ost"}, {"vestpaa", "vest"}, {"opad", "op"},
    {"nedad", "ned"},   {"nord", "nord"},  {"syd", "syd"},      {"ost", "ost"},
    {"vest", "vest"},   {"op", "op"},      {"ned", "ned"}};

// The small words around a name: "g til syd", "tag kofte paa", "saml kniv op".
const std::array<const char*, 11> kFyldord = {"mod", "til", "hen", "ad",   "paa", "med",
                                              "op",  "ud",  "af",  "frem", "ind"};

// The endings of the definite form, the longest first: "kniven", "kortet", "laenkerne".
const std::array<const char*, 6> kBestemteEndelser = {"erne", "ene", "en", "et", "ne", "n"};

// What the line of a word the game has no command for says besides.
enum class Tillaeg { intet, udgange, rummet };

// What a player may try that the game has no command for, and the line that says so.
struct UdenKommando {
  const char* verbum;
  const char* linje;
  Tillaeg tillaeg = Tillaeg::intet;
};

const char* const kIngenLaegning =
    "I spillet l\xe6gger man ikke ting fra sig; tager du et nyt v\345ben, en rustning eller et "
    "skjold, bliver det gamle liggende.";

const UdenKommando kUdenKommando[] = {
    {"spis", "Spillet har ingen mad; du f\xe5r liv igen ved at hvile (hvil)."},
    {"drik", "Spillet har ingen drikke; du f\xe5r liv igen ved at hvile (hvil)."},
    {"giv",
     "I spillet giver man ikke ting v\xe6k; en person bel\xf8nner dig, n\xe5r du "
     "har gjort, hvad den bad om (tal <person>)."},
    {"smid", kIngenLaegning},
    {"kast", kIngenLaegning},
    {"slip", kIngenLaegning},
    {"laeg", kIngenLaegning},
    {"kort", "Spillet har intet kort; find <person> viser vejen til en person."},
    {"foelg", "Personerne bliver, hvor de er; de f\xf8lger ikke med dig."},
    {"flygt", "Du slipper v\xe6k ved at g\xe5 ud ad en udgang (g <udgang>)."},
    {"loeb", "Du slipper v\xe6k ved at g\xe5 ud ad en udgang (g <udgang>)."},
    {"udgange", "Udgange her:", Tillaeg::udgange},
    {"hvor", "Du st\xe5r i:", Tillaeg::rummet},
};

std::vector<std::string> ordI(const std::string& linje) {
  std::vector<std::string> ord;
  std::string nu;
  for (const char tegn : linje + " ") {
    if (tegn != ' ') {
      nu += tegn;
    } else if (!nu.empty()) {
      ord.push_back(std::move(nu));
      nu.clear();
    }
  }
  return ord;
}

bool erFyldord(const std::string& ord) {
  const std::string plain = almindelig(ord);
  return std::find(kFyldord.begin(), kFyldord.end(), plain) != kFyldord.end();
}

// The ways `argument` may name something, the likeliest first: the whole, the words without the
// small words, each such word, each in its indefinite form.
std::vector<std::string> formerAf(const std::string& argument) {
  std::vector<std::string> former = {argument};
  std::vector<std::string> kerne = ordI(argument);
  std::erase_if(kerne, erFyldord);
  std::string samlet;
  for (const std::string& ord : kerne) samlet += (samlet.empty() ? "" : " ") + ord;
  if (!samlet.empty()) former.push_back(samlet);
  for (const std::string& ord : kerne) former.push_back(ord);
  for (const std::string& ord : kerne) {
    for (const char* endelse : kBestemteEndelser) {
      const std::string_view e(endelse);
      if (ord.size() > e.size() + 2 && almindelig(ord).ends_with(e)) {
        former.push_back(ord.substr(0, ord.size() - e.size()));
      }
    }
  }
  return former;
}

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

// Whether `ord` may be taken for `kommando`: a command that loads, saves or ends the game only for
// its own word in another case.
bool kanMenes(const std::string& ord, const std::string& kommando, Tabel t) {
  const Kommando* k = kommandoer::find(kommando, true, t);
  return k == nullptr || !k->kunSomMent || almindelig(ord) == almindelig(kommando);
}

// The commands that `ord` may mean, the likeliest first: the one its verb stands for, then those
// spelt alike or a typo away.
std::vector<std::string> kommandoerFor(const std::string& ord, bool harArgument, Tabel t) {
  std::vector<std::string> kommandoer = kommandoerForVerbum(almindelig(ord), t);
  const std::vector<std::string> kendte = kendteOrd(t);
  std::vector<std::string> rest = kendte;
  while (const auto kommando = naermeste(ord, rest)) {
    if (kanMenes(ord, *kommando, t)) kommandoer.push_back(*kommando);
    rest.erase(std::find(rest.begin(), rest.end(), *kommando));
  }
  // A letter left in the line from a key pressed before it ("qg ost"). Alone, a two-letter word
  // is more likely a word of its own ("ja") than a stray letter before a one-letter command.
  if (kommandoer.empty() && ord.size() > 1 && (harArgument || ord.size() > 2)) {
    const auto kommando = std::find(kendte.begin(), kendte.end(), ord.substr(1));
    if (kommando != kendte.end() && !kommandoer::find(*kommando, true, t)->kunSomMent) {
      kommandoer.push_back(*kommando);
    }
  }
  return kommandoer;
}

// The names the object of `kommando` is one of; none for a command that takes no name.
std::vector<std::string> objekterFor(Tager tager, const Navne& navne) {
  switch (tager) {
    case Tager::udgang:
      return navne.udgange;
    case Tager::person:
      return navne.personer;
    case Tager::personOveralt:
      return navne.allePersoner;
    case Tager::monster:
      return navne.monstre;
    case Tager::ting:
    case Tager::udstyr: {
      // Either command takes an item of either kind; each is looked for among its own first.
      const bool udstyrFoerst = tager == Tager::udstyr;
      std::vector<std::string> alle = udstyrFoerst ? navne.udstyr : navne.ting;
      const std::vector<std::string>& andre = udstyrFoerst ? navne.ting : navne.udstyr;
      alle.insert(alle.end(), andre.begin(), andre.end());
      return alle;
    }
    case Tager::intet:
    case Tager::gemtSpil:
      break;
  }
  return {};
}

// The names a bare name of what `tager` takes is looked for among.
std::vector<std::string> navneAfArten(Tager tager, const Navne& navne) {
  if (tager == Tager::ting) return navne.ting;
  if (tager == Tager::udstyr) return navne.udstyr;
  return objekterFor(tager, navne);
}

// A command that needs a name, without one that is here: the command with what it needs and an
// example from the names here ("g <udgang>: g nord"); a command whose name may be left out or
// that takes none, alone; none when nothing here would do.
std::optional<std::string> udenObjekt(const std::string& kommando, const Kommando* k,
                                      const Navne& navne) {
  if (k == nullptr || k->tager == Tager::intet || k->tager == Tager::monster ||
      k->tager == Tager::gemtSpil) {
    return kommando;
  }
  const std::vector<std::string> eksempler = objekterFor(k->tager, navne);
  if (eksempler.empty()) return std::nullopt;
  return kommando + " " + std::string(kommandoer::hvadDerSkalTil(k->tager)) + ": " + kommando +
         " " + eksempler.front();
}

// `kommando` with `argument`, the object spelt as the game spells it; none when the object is
// none of the names the command takes here.
std::optional<std::string> medObjekt(const std::string& kommando, const std::string& argument,
                                     const Navne& navne, Tabel t) {
  const Kommando* k = kommandoer::find(kommando, true, t);
  if (argument == "<" || k == nullptr) return udenObjekt(kommando, k, navne);
  if (k->tager == Tager::intet) return kommando;
  if (k->tager == Tager::gemtSpil) return kommando + " " + argument;
  const auto navn = objekt(argument, objekterFor(k->tager, navne), k->tager == Tager::udgang);
  if (!navn) return std::nullopt;
  return kommando + " " + *navn;
}

// What a bare name may name, in the order its command is looked for.
constexpr std::array kNavnenesArter = {Tager::udgang, Tager::person, Tager::monster, Tager::ting,
                                       Tager::udstyr};

// True when `linje` is spelt alike one of the names here, but for case and the Danish letters.
bool staverEtNavn(const std::string& linje, const Navne& navne) {
  const std::string plain = almindelig(linje);
  return std::any_of(kNavnenesArter.begin(), kNavnenesArter.end(), [&](Tager art) {
    const std::vector<std::string> navneAfArt = navneAfArten(art, navne);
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
    const std::vector<std::string> navneHer = navneAfArten(art, navne);
    const auto navn = art == Tager::udgang ? objekt(linje, navneHer, true)
                                           : navnSomSpilletStaverDet(linje, navneHer);
    if (navn) return std::string(k->ord) + " " + *navn;
  }
  return std::nullopt;
}

// The line of the form "kommando <hvad>: eksempel" that counts, the example.
std::string eksempelAf(const std::string& linje) {
  const std::size_t kolon = linje.find(": ");
  return kolon == std::string::npos ? linje : linje.substr(kolon + 2);
}

bool blandt(const std::string& navn, const std::vector<std::string>& navne) {
  return std::find(navne.begin(), navne.end(), navn) != navne.end();
}

std::string listet(const std::vector<std::string>& navne) {
  std::string ud;
  for (const std::string& navn : navne) ud += (ud.empty() ? " " : ", ") + navn;
  return ud;
}

std::optional<std::string> udenKommando(const std::string& ord, const Navne& navne) {
  const std::string plain = almindelig(ord);
  for (const UdenKommando& u : kUdenKommando) {
    if (plain != u.verbum) continue;
    switch (u.tillaeg) {
      case Tillaeg::intet:
        return u.linje;
      case Tillaeg::udgange:
        if (navne.udgange.empty()) return "Her er ingen udgange.";
        return u.linje + listet(navne.udgange) + ".";
      case Tillaeg::rummet:
        return u.linje + (" " + navne.rum) + ".";
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> retningsord(const std::string& ord) {
  const std::string plain = almindelig(ord);
  for (const auto& [skrevet, retning] : kRetningsord) {
    if (plain == skrevet) return retning;
  }
  return std::nullopt;
}

std::optional<std::string> retningI(const std::string& argument) {
  for (const std::string& form : formerAf(argument)) {
    if (auto retning = retningsord(form)) return retning;
  }
  return std::nullopt;
}

std::string ingenUdgang(const std::string& retning) {
  const std::string hvorhen = retning == "op"    ? "opad"
                              : retning == "ned" ? "nedad"
                                                 : "mod " + retning;
  return "Der er ingen udgang " + hvorhen + " her.";
}

std::optional<std::string> navnSomSpilletStaverDet(const std::string& navn,
                                                   const std::vector<std::string>& kandidater) {
  if (std::find(kandidater.begin(), kandidater.end(), navn) != kandidater.end()) return navn;
  return naermeste(navn, kandidater);
}

std::optional<std::string> objekt(const std::string& argument,
                                  const std::vector<std::string>& kandidater, bool udgange) {
  if (kandidater.empty()) return std::nullopt;
  for (const std::string& form : formerAf(argument)) {
    const std::string navn = udgange ? retningsord(form).value_or(form) : form;
    if (auto fundet = navnSomSpilletStaverDet(navn, kandidater)) return fundet;
  }
  return std::nullopt;
}

std::optional<std::string> delAfRummet(const std::string& argument, const Navne& navne) {
  if (argument == "<") return std::nullopt;
  const std::vector<std::string> rummetsOrd = ordI(navne.rumtekst);
  for (const std::string& form : formerAf(argument)) {
    if (form.size() < 3) continue;
    for (std::string ord : rummetsOrd) {
      std::erase_if(ord, [](char c) { return c == '.' || c == ',' || c == ';' || c == ':'; });
      if (almindelig(ord) == almindelig(form)) {
        return ord +
               " h\xf8rer til rummet; der er ikke mere ved det, end rummets tekst "
               "fort\xe6ller.";
      }
    }
  }
  return std::nullopt;
}

bool forstaas(const std::string& linje, const Navne& navne, Tabel t) {
  const std::string eksempel = eksempelAf(linje);
  const std::size_t mellemrum = eksempel.find(' ');
  const std::string ord = eksempel.substr(0, mellemrum);
  const std::string argument =
      mellemrum == std::string::npos ? "<" : eksempel.substr(mellemrum + 1);
  const Kommando* k = kommandoer::find(ord, true, t);
  if (k == nullptr) return false;
  switch (k->tager) {
    case Tager::intet:
    case Tager::gemtSpil:
      return true;
    case Tager::monster:
      if (argument == "<") return k->virkerAlene || !navne.monstre.empty();
      return blandt(argument, navne.monstre);
    case Tager::udgang:
    case Tager::ting:
    case Tager::udstyr:
    case Tager::person:
    case Tager::personOveralt:
      return blandt(argument, objekterFor(k->tager, navne));
  }
  return false;
}

std::optional<std::string> ment(const std::string& ord, const std::string& argument,
                                const Navne& navne, Tabel t) {
  if (argument == "<") {
    if (const auto retning = retningsord(ord)) {
      if (!blandt(*retning, navne.udgange)) return std::nullopt;
    }
  }
  const std::string hele = argument == "<" ? ord : ord + " " + argument;
  // A name of the room beats a command one typo away: "ned" is the way down, not "bed".
  if (staverEtNavn(hele, navne)) {
    const auto linje = kommandoForNavn(hele, navne, t);
    if (linje && forstaas(*linje, navne, t)) return linje;
  }
  const std::vector<std::string> kommandoer = kommandoerFor(ord, argument != "<", t);
  // The command whose object is here comes first: "tag kofte" takes the coat, not talks to it.
  for (const std::string& kommando : kommandoer) {
    const auto linje = medObjekt(kommando, argument, navne, t);
    if (linje && forstaas(*linje, navne, t)) return linje;
  }
  // A name the command does not take, as "tag Sigrid med": what the name itself is for.
  if (argument != "<") {
    for (const std::string& form : formerAf(argument)) {
      const auto linje = kommandoForNavn(form, navne, t);
      if (linje && !kommandoer.empty() && forstaas(*linje, navne, t)) return linje;
    }
  }
  // "laes kort" where no map lies is told that the game has none (svar).
  if (argument != "<" && udenKommando(argument, navne)) return std::nullopt;
  for (const std::string& kommando : kommandoer) {
    const Kommando* k = kommandoer::find(kommando, true, t);
    // "gaa mod syd" where no exit leads south is told so (svar), not sent elsewhere.
    if (k != nullptr && k->tager == Tager::udgang && retningI(argument)) continue;
    const auto linje = udenObjekt(kommando, k, navne);
    if (linje && forstaas(*linje, navne, t)) return linje;
  }
  if (!kommandoer.empty()) return std::nullopt;
  const auto linje = kommandoForNavn(hele, navne, t);
  if (linje && forstaas(*linje, navne, t)) return linje;
  return std::nullopt;
}

std::optional<std::string> svar(const std::string& ord, const std::string& argument,
                                const Navne& navne, Tabel t) {
  if (auto linje = udenKommando(ord, navne)) return linje;
  if (argument != "<") {
    if (auto linje = udenKommando(argument, navne)) return linje;
  }
  if (const auto retning = retningsord(ord); retning && argument == "<") {
    return ingenUdgang(*retning);
  }
  const std::vector<std::string> kommandoer = kommandoerFor(ord, argument != "<", t);
  if (!kommandoer.empty()) {
    const Kommando* k = kommandoer::find(kommandoer.front(), true, t);
    const auto retning = retningI(argument);
    if (k != nullptr && k->tager == Tager::udgang && retning) return ingenUdgang(*retning);
    if (k != nullptr && k->tager == Tager::monster && !k->virkerAlene && navne.monstre.empty()) {
      return kIngenMonstre;
    }
  }
  if (auto linje = delAfRummet(argument == "<" ? ord : argument, navne)) return linje;
  if (!kommandoer.empty()) {
    const Kommando* k = kommandoer::find(kommandoer.front(), true, t);
    if (k != nullptr && !k->hjaelpelinje.empty()) return std::string(k->hjaelpelinje);
  }
  return std::nullopt;
}

}  // namespace raad
