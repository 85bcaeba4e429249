/*
 * Gives hints to a player who watches the game; when `tilskuer_` is false every method prints
 * nothing, which the three lookup failures get through `foreslaa`. Most hints first call
 * konsol::begyndRaekke, then write one line to std::cout. An unknown word or a failed lookup is
 * passed to `naermeste` with candidates taken from the current `Felt`: command words, exits,
 * people, monsters or things. A hit is printed as "Mente du: …?". `kAlleKommandoer` is the only
 * help text: it is printed whole, and `skrivBrug` also takes a single row from it.
 */
#include "Raadgiver.h"

#include <algorithm>
#include <iostream>
#include <optional>
#include <string_view>
#include <utility>

#include "Felt.h"
#include "Forslag.h"
#include "Npc.h"
#include "Ting.h"
#include "Vaesen.h"

namespace raad {

namespace {

constexpr int kMinutterPrTime = 60;
// 480 minutes. `hvilSlut` counts a shorter rest as broken, unless a monster woke the player.
constexpr int kFuldHvile = 8 * kMinutterPrTime;

// `erHjaelpeord` compares exactly against these spellings, so a spelling not listed, such as all
// capitals, is not a help word.
const char* const kHjaelpeord[] = {"hjaelp", "hj\xe6lp", "Hjaelp", "Hj\xe6lp", "help", "?"};

// Every command word the game knows, as a player types it.
const std::vector<std::string> kKommandoer = {"u",    "a",   "b",    "g",   "h",
                                              "hvil", "se",  "stat", "tal", "find",
                                              "slut", "gem", "hent", "kl?", "hjaelp"};

const char* const kUkendt = "Ukendt ord; skriv hjaelp for at se alle kommandoer.";

// No row is wider than 60 columns, so the help reads the same in a narrow window.
const char* const kAlleKommandoer[] = {
    "Alle kommandoer (<> skriver du selv, [] kan udelades):",
    "g <udgang>     g\xe5 ud ad en udgang, fx g nord",
    "se [monster]   se p\xe5 et monster (alene: rummets f\xf8rste)",
    "a [monster]    angrib et monster (alene: rummets f\xf8rste)",
    "b <ting>       brug en ting; tag v\xe5"
    "ben, rustning, skjold",
    "u <ting>       unders\xf8g en ting",
    "tal <person>   tal med en person i rummet, fx tal Jens",
    "find <person>  f\xe5 vejen til en person, fx find Jens",
    "hvil           hvil otte timer, n\xe5r ingen monstre er her",
    "stat           dit liv, dit mod, din erfaring og dit udstyr",
    "kl?            dato og klokkesl\xe6t",
    "gem [navn]     gem spillet    hent [navn]  hent et gemt spil",
    "h              den gamle hj\xe6lp           slut  afslut",
    "Skriv navne med store og sm\xe5 bogstaver, som rummet viser."};

// Callers pass the template argument explicitly: deduction ignores conversions, so a captureless
// lambda could not otherwise bind to the function-pointer parameter.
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

// Directions 0 to kRetninger - 1 are tested in order, so the words come in direction order and
// include only existing exits.
std::vector<std::string> udgangsord(const Felt& felt) {
  std::vector<std::string> ord;
  for (int d = 0; d < Felt::kRetninger; ++d) {
    if (felt.harUdgang(d)) ord.emplace_back(Felt::kRetningsOrd[d]);
  }
  return ord;
}

// The whole line as typed: the command word and what followed it.
std::string helLinje(const std::string& ord, const std::string& argument) {
  // An argument of "<" means none was typed, so the line is the command word alone.
  return argument == "<" ? ord : ord + " " + argument;
}

// What the player may have meant by an unknown line: a command misspelt, else a name in the room
// with the command that fits it.
std::optional<std::string> ment(const std::string& ord, const std::string& argument,
                                const Felt& felt) {
  // A near command word is tried first, and the player's argument is kept unchanged after it.
  if (const auto kommando = naermeste(ord, kKommandoer)) {
    return argument == "<" ? *kommando : *kommando + " " + argument;
  }
  const std::string linje = helLinje(ord, argument);
  // The lists are tried in this order and the first hit wins. Exits are tried before people,
  // monsters and things.
  const std::pair<const char*, std::vector<std::string>> navne[] = {
      {"g", udgangsord(felt)},
      {"tal", personnavne(felt.npcer())},
      {"se", monsternavne(felt)},
      {"b", tingnavne(felt)}};
  for (const auto& [kommando, kandidater] : navne) {
    // The whole line is matched, not just the argument. If "nord" was typed alone (argument "<")
    // and `naermeste` picks the exit "nord", the hint becomes "g nord".
    if (const auto navn = naermeste(linje, kandidater)) return std::string(kommando) + " " + *navn;
  }
  return std::nullopt;
}

void skrivForslag(const std::string& forslag) {
  std::cout << "Mente du: " << forslag << "?" << std::endl;
}

// The row of the help that shows how `kommando` is used.
void skrivBrug(const std::string& kommando) {
  // The trailing space keeps "g" from matching the "gem" row, because "g " is not a prefix of "gem
  // [navn]". When no row starts with it, nothing is printed.
  const std::string start = kommando + " ";
  for (const char* linje : kAlleKommandoer) {
    if (std::string_view(linje).starts_with(start)) {
      std::cout << linje << std::endl;
      return;
    }
  }
}

}  // namespace

bool erHjaelpeord(const std::string& ord) {
  return std::find(std::begin(kHjaelpeord), std::end(kHjaelpeord), ord) != std::end(kHjaelpeord);
}

void Raadgiver::introduktionSlut() const {
  if (!tilskuer_) return;
  std::cout << "(Skriv hjaelp ved spillets prompt for at se alle kommandoer.)" << std::endl;
}

void Raadgiver::velkommenTilbage(const std::string& navn) const {
  if (!tilskuer_) return;
  konsol::begyndRaekke();
  std::cout << "Velkommen tilbage, " << navn << "! Dit spil forts\xe6tter, hvor du slap det."
            << std::endl;
}

void Raadgiver::stedVist(const Felt& felt) const {
  if (!tilskuer_) return;
  konsol::begyndRaekke();
  std::cout << "Du st\xe5r i: " << felt.hentOversigt() << std::endl;
}

void Raadgiver::ukendtOrd(const std::string& ord, const std::string& argument,
                          const Felt& felt) const {
  if (!tilskuer_) return;
  konsol::begyndRaekke();
  std::cout << kUkendt << std::endl;
  if (const auto forslag = ment(ord, argument, felt)) skrivForslag(*forslag);
}

// All three lookup failures go through `foreslaa`, which does the watcher check and chooses the
// candidates' command.
void Raadgiver::personIkkeFundet(const std::string& kommando, const std::string& navn,
                                 const std::vector<std::unique_ptr<Npc>>& personer) const {
  foreslaa(kommando, navn, personnavne(personer));
}

void Raadgiver::tingIkkeFundet(const std::string& kommando, const std::string& navn,
                               const Felt& felt) const {
  foreslaa(kommando, navn, tingnavne(felt));
}

void Raadgiver::udgangIkkeFundet(const std::string& retning, const Felt& felt) const {
  foreslaa("g", retning, udgangsord(felt));
}

void Raadgiver::foreslaa(const std::string& kommando, const std::string& argument,
                         const std::vector<std::string>& navne) const {
  if (!tilskuer_) return;
  // A bare command shows its usage row instead of a guess.
  if (argument == "<") {
    konsol::begyndRaekke();
    skrivBrug(kommando);
    return;
  }
  const auto navn = naermeste(argument, navne);
  // No row is begun when there is nothing to suggest, so a miss leaves the output unchanged.
  if (!navn) return;
  konsol::begyndRaekke();
  skrivForslag(kommando + " " + *navn);
}

void Raadgiver::hjaelpVist() const {
  if (!tilskuer_) return;
  std::cout << "Skriv hjaelp for at se alle kommandoer, ogs\xe5 find, gem, hent og slut."
            << std::endl;
}

void Raadgiver::alleKommandoer() const {
  if (!tilskuer_) return;
  for (const char* linje : kAlleKommandoer) std::cout << linje << std::endl;
}

// A weapon goes in the right hand, armour goes on, and any other type goes on the left arm. A
// non-null `lagtFra` is reported as put down on the floor.
void Raadgiver::tingTagetOp(const Ting& ting, const Ting* lagtFra) const {
  if (!tilskuer_) return;
  konsol::begyndRaekke();
  std::cout << "Du tager " << ting.hentNavn();
  switch (ting.hentType()) {
    case Ting::kVaaben:
      std::cout << " i h\xf8jre h\xe5nd";
      break;
    case Ting::kRustning:
      std::cout << " p\xe5";
      break;
    default:
      std::cout << " p\xe5 venstre arm";
      break;
  }
  if (lagtFra != nullptr) std::cout << " og l\xe6gger " << lagtFra->hentNavn() << " p\xe5 gulvet";
  std::cout << "." << std::endl;
}

void Raadgiver::hvilSlut(int minutter, bool monsterKom, int liv, int maxLiv) const {
  if (!tilskuer_ || minutter <= 0) return;
  konsol::begyndRaekke();
  // Integer division: 90 minutes shows as 1 hour, singular, and 479 minutes as 7 hours.
  const int timer = minutter / kMinutterPrTime;
  const char* const enhed = timer == 1 ? " time" : " timer";
  // A monster's waking wins over the length. Without one, 479 minutes reads as unrested and 480 or
  // more as rested.
  if (monsterKom) {
    std::cout << "Et monster v\xe6kker dig efter " << timer << enhed << "!";
  } else if (minutter < kFuldHvile) {
    std::cout << "Uro v\xe6kker dig efter " << timer << enhed << "; du er ikke udhvilet.";
  } else {
    std::cout << "Du v\xe5gner udhvilet efter " << timer << enhed << ".";
  }
  std::cout << " Liv: " << liv << "/" << maxLiv << std::endl;
}

}  // namespace raad
