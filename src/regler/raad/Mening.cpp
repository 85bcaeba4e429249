#include "Mening.h"

#include <algorithm>
#include <utility>

#include "Forslag.h"

namespace raad {

namespace {

// Every command word the game knows, as a player types it.
const std::vector<std::string> kKommandoer = {"u",    "a",    "b",      "g",    "h",    "hvil",
                                              "se",   "stat", "tal",    "find", "slut", "gem",
                                              "hent", "kl?",  "hjaelp", "gemte"};

// The verbs players reach for, as `almindelig` spells them, and the command each means.
// A verb may mean two: "undersoeg" examines an item, and a monster by looking at it.
const std::pair<const char*, const char*> kVerber[] = {
    {"gaa", "g"},         {"tag", "b"},        {"tage", "b"},      {"brug", "b"},   {"kig", "se"},
    {"undersoeg", "u"},   {"undersoeg", "se"}, {"angrib", "a"},    {"draeb", "a"},  {"slaa", "a"},
    {"snak", "tal"},      {"sov", "hvil"},     {"hvile", "hvil"},  {"i", "stat"},   {"inv", "stat"},
    {"inventar", "stat"}, {"kl", "kl?"},       {"klokken", "kl?"}, {"n", "g nord"}, {"s", "g syd"},
    {"o", "g ost"},       {"oe", "g ost"},     {"v", "g vest"}};

// What a player may try that the game has no command for, and the line that says so.
const std::pair<const char*, const char*> kUdenKommando[] = {
    {"spis", "Spillet har ingen mad; du f\xe5r liv igen ved at hvile (hvil)."},
    {"drik", "Spillet har ingen drikke; du f\xe5r liv igen ved at hvile (hvil)."},
    {"giv",
     "I spillet giver man ikke ting v\xe6k; en person bel\xf8nner dig, n\xe5r du "
     "har gjort, hvad den bad om (tal <person>)."},
};

// What the commands that need a name are followed by, as the help writes it.
const std::pair<const char*, const char*> kHvadDerSkalTil[] = {
    {"g", "<udgang>"}, {"b", "<ting>"}, {"u", "<ting>"}, {"tal", "<person>"}, {"find", "<person>"}};

// "tal med Jens" and "snak med Jens" name the person after "med".
const std::string kMed = "med ";

// The commands that `ord` may mean, the likeliest first: the one its verb stands for, then those
// spelt alike or a typo away.
std::vector<std::string> kommandoerFor(const std::string& ord, bool harArgument) {
  std::vector<std::string> kommandoer;
  const std::string plain = almindelig(ord);
  for (const auto& [verbum, kommando] : kVerber) {
    if (plain == verbum) kommandoer.emplace_back(kommando);
  }
  std::vector<std::string> rest = kKommandoer;
  while (const auto kommando = naermeste(ord, rest)) {
    kommandoer.push_back(*kommando);
    rest.erase(std::find(rest.begin(), rest.end(), *kommando));
  }
  // A letter left in the line from a key pressed before it ("qg ost"). Alone, a two-letter word
  // is more likely a word of its own ("ja") than a stray letter before a one-letter command.
  if (kommandoer.empty() && ord.size() > 1 && (harArgument || ord.size() > 2)) {
    const auto kommando = std::find(kKommandoer.begin(), kKommandoer.end(), ord.substr(1));
    if (kommando != kKommandoer.end()) kommandoer.push_back(*kommando);
  }
  return kommandoer;
}

// The names the object of `kommando` is one of; none for a command that takes no name.
const std::vector<std::string>* objekterFor(const std::string& kommando, const Navne& navne) {
  if (kommando == "g") return &navne.udgange;
  if (kommando == "tal") return &navne.personer;
  if (kommando == "find") return &navne.allePersoner;
  if (kommando == "se" || kommando == "a") return &navne.monstre;
  return nullptr;
}

std::optional<std::string> tingFor(const std::string& kommando, const std::string& navn,
                                   const Navne& navne) {
  if (kommando != "b" && kommando != "u") return std::nullopt;
  if (auto ting = navnSomSpilletStaverDet(navn, navne.ting)) return ting;
  return navnSomSpilletStaverDet(navn, navne.udstyr);
}

// A command that needs a name, alone: the command with what it needs, and an example from the
// names here when there is one ("g <udgang>: g nord").
std::string medHvadDerSkalTil(const std::string& kommando, const Navne& navne) {
  for (const auto& [k, hvad] : kHvadDerSkalTil) {
    if (kommando != k) continue;
    const std::vector<std::string>* eksempler = objekterFor(kommando, navne);
    if (eksempler == nullptr) eksempler = kommando == "b" ? &navne.udstyr : &navne.ting;
    if (eksempler->empty()) return kommando + " " + hvad;
    return kommando + " " + hvad + ": " + kommando + " " + eksempler->front();
  }
  return kommando;
}

// `kommando` with `argument`, the object spelt as the game spells it; none when the object is
// none of the names the command takes here.
std::optional<std::string> medObjekt(const std::string& kommando, std::string argument,
                                     const Navne& navne) {
  if (argument == "<") return medHvadDerSkalTil(kommando, navne);
  if (kommando == "tal" && argument.starts_with(kMed)) argument.erase(0, kMed.size());
  std::optional<std::string> objekt = tingFor(kommando, argument, navne);
  if (const auto* objekter = objekterFor(kommando, navne); objekter != nullptr) {
    objekt = navnSomSpilletStaverDet(argument, *objekter);
  }
  if (!objekt) return std::nullopt;
  return kommando + " " + *objekt;
}

// A line that is only a name: the command that fits what it names.
std::optional<std::string> kommandoForNavn(const std::string& linje, const Navne& navne) {
  const std::pair<const char*, const std::vector<std::string>*> efterArt[] = {
      {"g", &navne.udgange},
      {"tal", &navne.personer},
      {"se", &navne.monstre},
      {"u", &navne.ting},
      {"b", &navne.udstyr}};
  for (const auto& [kommando, kandidater] : efterArt) {
    if (const auto navn = navnSomSpilletStaverDet(linje, *kandidater)) {
      return std::string(kommando) + " " + *navn;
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
                                const Navne& navne) {
  const std::vector<std::string> kommandoer = kommandoerFor(ord, argument != "<");
  // The command whose object is here comes first: "tag kofte" takes the coat, not talks to it.
  for (const std::string& kommando : kommandoer) {
    if (auto linje = medObjekt(kommando, argument, navne)) return linje;
  }
  if (!kommandoer.empty()) return kommandoer.front() + " " + argument;
  return kommandoForNavn(argument == "<" ? ord : ord + " " + argument, navne);
}

}  // namespace raad
