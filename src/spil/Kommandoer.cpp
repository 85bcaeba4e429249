/*
 * Holds the game's commands as one constant table and answers every question asked of it: which
 * row a typed word names, which row takes a given kind of argument, which word belongs to a
 * handler, and how both help screens are laid out. Each lookup walks the table front to back with
 * std::find_if, so the first matching row wins and the table's order is part of every answer. A
 * Handling holds one of two member pointers, and the game loop asks venter() to choose between
 * straks and vent.
 */
#include "Kommandoer.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "Spilloekke.h"

namespace kommandoer {

// Calls through straks_, so the Handling must have been made from a Straks; the game loop asks
// venter() first and comes here only when it is false.
bool Handling::straks(Spilloekke& spil, const std::string& argument) const {
  return (spil.*straks_)(argument);
}

// The argument is moved into the coroutine so that it owns its copy for as long as the course is
// suspended.
forloeb::Forloeb<bool> Handling::vent(Spilloekke& spil, std::string argument) const {
  return (spil.*ventende_)(std::move(argument));
}

namespace {

// The rows of the old help box are 79 columns wide; its commands are set apart by an empty row.
constexpr std::string_view kBoksTop =
    "*********************************** hjaelp ************************************";
// Put between the rows of two commands, never before the first command or after the last.
constexpr std::string_view kBoksTom =
    "*                                                                             *";
constexpr std::string_view kBoksBund =
    "*******************************************************************************";

// The help screen of every command keeps each row within 60 columns, so it reads the same in a
// narrow window. \345 is the same byte as \xe5, in octal, which ends after three digits: a hex
// escape would take the b after it for one more digit.
constexpr Kommando kKommandoer[] = {
    {.ord = "u",
     .verber = {"undersoeg", "laes"},
     .tager = Tager::ting,
     .handling = &Spilloekke::undersoeg,
     .hjaelpeboks = {"* u <Ting>     undersoeger en ting.                                  "
                     "         *"},
     .hjaelpelinje = "u <ting>       unders\xf8g en ting",
     .hjaelpeplads = 5,
     .forNavnAlene = true},
    {.ord = "a",
     .verber = {"angrib", "draeb", "slaa", "kaemp"},
     .tager = Tager::monster,
     .handling = &Spilloekke::angrib,
     .hjaelpeboks =
         {"* a            angribes den foerste fjende i rummet.\t                      *",
          "* a <fjenden>  angribes fjenden.                                     "
          "         *"},
     .hjaelpelinje = "a [monster]    angrib et monster (alene: rummets f\xf8rste)",
     .hjaelpeplads = 3},
    {.ord = "b",
     .verber = {"tag", "tage", "brug", "saml"},
     .tager = Tager::udstyr,
     .handling = &Spilloekke::brug,
     .hjaelpeboks = {"* b <Ting>     brug en ting.                                         "
                     "         *"},
     .hjaelpelinje = "b <ting>       brug en ting; tag v\345ben, rustning, skjold",
     .hjaelpeplads = 4,
     .forNavnAlene = true},
    {.ord = "g",
     .verber = {"gaa"},
     .tager = Tager::udgang,
     .handling = &Spilloekke::flyt,
     .hjaelpeboks = {"* g <udgang>   man bruger g <udgang> for at gaa til et felt.         "
                     "         *"},
     .hjaelpelinje = "g <udgang>     g\xe5 ud ad en udgang, fx g nord",
     .hjaelpeplads = 1,
     .forNavnAlene = true},
    {.ord = "h",
     .tager = Tager::intet,
     .handling = &Spilloekke::hjaelp,
     .hjaelpelinje = "h              den gamle hj\xe6lp           slut  afslut",
     .hjaelpeplads = 12},
    {.ord = "hvil",
     .verber = {"sov", "hvile", "vent"},
     .tager = Tager::intet,
     .handling = &Spilloekke::hvil,
     .hjaelpeboks = {"* hvil         hviler, 8 timmer, man pas paa der ikke komme en fjenden "
                     "i mens *"},
     .hjaelpelinje = "hvil           hvil otte timer, n\xe5r ingen monstre er her",
     .hjaelpeplads = 8},
    {.ord = "se",
     .verber = {"kig", "undersoeg"},
     .tager = Tager::monster,
     .handling = &Spilloekke::se,
     .hjaelpeboks = {"* se           ser paa det foerste fjenden i rummet.                 "
                     "         *",
                     "* se <fjenden> ser paa en fjende                                     "
                     "         *"},
     .hjaelpelinje = "se [monster]   se p\xe5 et monster (alene: rummets f\xf8rste)",
     .hjaelpeplads = 2,
     .forNavnAlene = true,
     .virkerAlene = true},
    {.ord = "stat",
     .verber = {"i", "inv", "inventar", "status"},
     .tager = Tager::intet,
     .handling = &Spilloekke::stat,
     .hjaelpeboks = {"* stat         udskriver spiller data, saa som liv og mod.           "
                     "         *"},
     .hjaelpelinje = "stat           dit liv, dit mod, din erfaring og dit udstyr",
     .hjaelpeplads = 9},
    {.ord = "tal",
     .verber = {"snak", "spoerg", "hils", "hej"},
     .tager = Tager::person,
     .handling = &Spilloekke::tal,
     .hjaelpeboks = {"* tal          efterfulgt af den du vil tale med                     "
                     "         *"},
     .hjaelpelinje = "tal <person>   tal med en person i rummet, fx tal Jens",
     .hjaelpeplads = 6,
     .forNavnAlene = true},
    {.ord = "find",
     .tager = Tager::personOveralt,
     .handling = &Spilloekke::find,
     .hjaelpelinje = "find <person>  f\xe5 vejen til en person, fx find Jens",
     .hjaelpeplads = 7},
    {.ord = "slut",
     .verber = {"afslut", "stop", "quit", "exit", "q"},
     .tager = Tager::intet,
     .handling = &Spilloekke::slut,
     .kunSomMent = true},
    {.ord = "gem",
     .verber = {"save"},
     .tager = Tager::gemtSpil,
     .handling = &Spilloekke::gem,
     .hjaelpelinje = "gem [navn]     gem spillet    hent [navn]  hent et gemt spil",
     .hjaelpeplads = 11,
     .kunSomMent = true,
     .kraeverGemmer = true},
    {.ord = "hent",
     .verber = {"indlaes", "load"},
     .tager = Tager::gemtSpil,
     .handling = &Spilloekke::hent,
     .kunSomMent = true,
     .kraeverGemmer = true},
    // New: the reborn's way past the monsters the clock placed at heaven's door.
    {.ord = "bed",
     .verber = {"bede", "boen"},
     .tager = Tager::intet,
     .handling = &Spilloekke::bed,
     .hjaelpelinje = "bed            bed dig fra himlen til et sted uden monstre",
     .hjaelpeplads = 13},
    {.ord = "kl?",
     .verber = {"kl", "klokken", "tid"},
     .tager = Tager::intet,
     .handling = &Spilloekke::klokken,
     .hjaelpelinje = "kl?            dato og klokkesl\xe6t",
     .hjaelpeplads = 10},
    // They did nothing before; now they show every command.
    {.ord = "hjaelp",
     .andreStavemaader = {"hj\xe6lp", "Hjaelp", "Hj\xe6lp", "help", "?"},
     .tager = Tager::intet,
     .handling = &Spilloekke::alleKommandoer},
    {.ord = "gemte", .tager = Tager::intet, .handling = &Spilloekke::gemte, .kraeverGemmer = true},
    {.ord = "zfreadgx",
     .tager = Tager::intet,
     .handling = &Spilloekke::erfaringsgave,
     .hemmelig = true},
    {.ord = "vbsjjfnyt",
     .tager = Tager::intet,
     .handling = &Spilloekke::livsgave,
     .hemmelig = true},
    {.ord = "slaa", .tager = Tager::intet, .handling = &Spilloekke::terningTest, .hemmelig = true},
};

// Only the row's own word and its other spellings match, compared exactly; verbs never do, so
// "slaa", a verb of "a", finds the hidden row whose own word it is.
bool staves(const Kommando& k, std::string_view ord) {
  return k.ord == ord || std::find(k.andreStavemaader.begin(), k.andreStavemaader.end(), ord) !=
                             k.andreStavemaader.end();
}

}  // namespace

// The span is over the static array, so it and every pointer taken from it last for the whole
// program.
Tabel tabel() {
  return kKommandoer;
}

const Kommando* find(std::string_view ord, bool medGemmer, Tabel t) {
  // A row that keeps saves is passed over when medGemmer is false, so in such a game "gem" finds
  // nothing, just like a word no row has.
  const auto k = std::find_if(t.begin(), t.end(), [&](const Kommando& k) {
    return staves(k, ord) && (medGemmer || !k.kraeverGemmer);
  });
  // The pointer points into t's storage and is valid only as long as that storage is.
  return k == t.end() ? nullptr : &*k;
}

const Kommando* somTager(Tager tager, Tabel t) {
  // The first row in table order wins: Tager::monster gives "a" before "se", Tager::gemtSpil gives
  // "gem" before "hent", and Tager::intet gives "h".
  const auto k =
      std::find_if(t.begin(), t.end(), [&](const Kommando& k) { return k.tager == tager; });
  return k == t.end() ? nullptr : &*k;
}

std::string ordFor(Handling h, Tabel t) {
  const auto k =
      std::find_if(t.begin(), t.end(), [&](const Kommando& k) { return k.handling == h; });
  // Every handler passed here is expected to be in the table; one that is not is a programming
  // error, not a player's mistake.
  if (k == t.end()) throw std::logic_error("a handler that no command names");
  return std::string(k->ord);
}

std::vector<std::string> hjaelpeboks(Tabel t) {
  // Each row added alike, as a string_view: one way of adding a row in the page's game.
  std::vector<std::string> boks;
  boks.emplace_back(kBoksTop);
  for (const Kommando& k : t) {
    if (k.hjaelpeboks.empty()) continue;
    // The top row alone makes the size 1, so the first command with rows gets no empty row before
    // it. Traced: top, the row of "u" (size 2), then "a" gets an empty row and its two rows.
    if (boks.size() > 1) boks.emplace_back(kBoksTom);
    for (const std::string_view raekke : k.hjaelpeboks) boks.emplace_back(raekke);
  }
  // The frame closes even when no row has box rows, leaving just the top and bottom rows.
  boks.emplace_back(kBoksBund);
  return boks;
}

// The places are a handful of small numbers: each in turn, the rows of one place in the table's
// order. A sort would do the same with more code than the page's game needs for a dozen rows.
std::vector<std::string_view> hjaelpelinjer(Tabel t) {
  // Rows without a help line keep place 0, so the scan usually runs from 0 up to 13 and place 0
  // gives no rows. An empty table makes both iterators end, which is caught before they are
  // dereferenced.
  const auto [foerste, sidste] = std::minmax_element(
      t.begin(), t.end(),
      [](const Kommando& a, const Kommando& b) { return a.hjaelpeplads < b.hjaelpeplads; });
  std::vector<std::string_view> linjer;
  if (foerste == t.end()) return linjer;
  // Each place makes one pass over the whole table, so there are 14 passes over 20 rows here.
  for (int plads = foerste->hjaelpeplads; plads <= sidste->hjaelpeplads; ++plads) {
    for (const Kommando& k : t) {
      // Rows that share a place come out in table order; a row with a place but no line gives
      // nothing.
      if (!k.hjaelpelinje.empty() && k.hjaelpeplads == plads) linjer.push_back(k.hjaelpelinje);
    }
  }
  return linjer;
}

// Every enumerator is listed with no default case; any value that leaves the switch without
// returning gets the empty string below.
std::string_view hvadDerSkalTil(Tager tager) {
  switch (tager) {
    case Tager::udgang:
      return "<udgang>";
    case Tager::ting:
    case Tager::udstyr:
      return "<ting>";
    case Tager::person:
    case Tager::personOveralt:
      return "<person>";
    case Tager::intet:
    case Tager::monster:
    case Tager::gemtSpil:
      break;
  }
  return "";
}

}  // namespace kommandoer
