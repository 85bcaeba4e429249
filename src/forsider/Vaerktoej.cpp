/*
 * Gives every author's tool one table: a nameless row for the folder word, the tool's own options,
 * version, help and a --verden row that has no usage row. start reads argv against it, peels
 * version and help off into Faelles and lets tilvalg::start answer errors, help and version. Only
 * then does it look for the world's folder as the game does. A tool goes on only when slut is
 * empty.
 */
#include "forsider/Vaerktoej.h"

#include <utility>

#include "forsider/Udskrift.h"
#include "tjek/Udgangsstatus.h"

namespace tilvalg {

namespace {

// Apart from the tools' own options, which count from 0, and from the options every program has.
constexpr int kVerden = -5;

constexpr std::string_view kMappeHjaelp =
    "mappen med verdenens dat/ (ellers arbejdsmappen, s\xe5 den installerede verden)";

// `tekst` set from column `fra` on, broken at blanks so that no row passes column `hoejst`; whole
// when `hoejst` is 0.
std::string brudt(std::string_view tekst, std::size_t fra, std::size_t hoejst) {
  std::string ud;
  std::size_t kolonne = fra;
  while (!tekst.empty()) {
    const std::size_t blank = tekst.find(' ');
    const std::string_view ord = tekst.substr(0, blank);
    // A word that would pass hoejst starts a new row set at fra; the first word never moves, and a
    // word too long for any row stays whole. Example: fra 20, hoejst 30: after "mappen" the column
    // is 26, "med" ends at exactly 30 and fits, and "verdenens" moves down.
    if (!ud.empty() && hoejst > 0 && kolonne + 1 + ord.size() > hoejst) {
      ud += '\n';
      kolonne = fra;
    } else if (!ud.empty()) {
      ud += ' ';
      ++kolonne;
    }
    ud += ord;
    kolonne += ord.size();
    // The blank goes with the word, so the last word, which has none after it, empties tekst and
    // ends the loop.
    tekst.remove_prefix(blank == std::string_view::npos ? tekst.size() : blank + 1);
  }
  return ud;
}

}  // namespace

// The folder's help is broken from column 2 + bredde + 2, the column where tilvalg::brug sets
// continuation lines, so both agree.
Vaerktoej::Vaerktoej(std::string_view navn, std::vector<Tilvalg> egne, Brug brug)
    : navn_(navn),
      brug_(brug),
      mappeHjaelp_(brudt(kMappeHjaelp, 2 + brug.bredde + 2, brug.hoejst)) {
  // The words' row has no names, so find never matches it; it only gives the usage text its first
  // row.
  tabel_.push_back({.hvad = kOrd, .vist = "MAPPE", .hjaelp = mappeHjaelp_});
  tabel_.insert(tabel_.end(), std::make_move_iterator(egne.begin()),
                std::make_move_iterator(egne.end()));
  tabel_.push_back(versionsraekke("vis versionen"));
  tabel_.push_back(hjaelperaekke("-h, --hjaelp", "vis denne hj\xe6lp"));
  // Without hjaelp this row shows nothing in the usage text, yet it is read.
  tabel_.push_back({.hvad = kVerden, .navne = {"--verden"}, .vaerdi = "en mappe"});
}

std::string Vaerktoej::brug() const {
  return udskrift::ord(tilvalg::brug(brug_.hoved, tabel_, brug_.bredde, brug_.hale));
}

Vaerktoej::Start Vaerktoej::start(int argc, char** argv) const {
  Vaerktoejslinje linje = laesVaerktoejslinje(
      tabel_, kVerden, std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
  Start start;
  Faelles faelles;
  for (Fund& fund : linje.tilvalg) {
    // Version and help are left to tilvalg::start; only the tool's own options reach the tool.
    if (!faelles.tag(fund)) start.tilvalg.push_back(std::move(fund));
  }
  // An error comes before help: "--hjaelp --ukendt" writes the error and the usage text and ends
  // with kIngenVerden.
  start.slut = tilvalg::start(navn_, linje.fejl, faelles, brug());
  if (start.slut) return start;
  // An empty folder is passed on as it is; the search for the world is findSomSpillet's, as in the
  // game's main.
  start.verden = verdensmappe::findSomSpillet(linje.mappe, argv[0]);
  if (!start.verden.fejl.empty()) {
    udskrift::fejl(navn_ + ": " + start.verden.fejl + "\n");
    start.slut = udgangsstatus::kIngenVerden;
  }
  return start;
}

}  // namespace tilvalg
