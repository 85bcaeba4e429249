/*
 * Turns the game's arguments into a Valg. tilvalg::laes matches them against kTabel, and tag takes
 * each Fund in order until one makes the result unusable. tolk then adds the reader's own error
 * for a missing value or a repeated option. A result with an error keeps no chosen options, so
 * main never acts on half a command line.
 */
#include "Kommandolinje.h"

#include <span>

#include "Tilvalg.h"

namespace kommandolinje {

namespace {

enum Hvad { kVerden, kFortsaet, kVersion, kHjaelp };

// Only --verden takes a value, also as --verden=MAPPE, and only it may not be given twice; -h and
// --help are further spellings of --hjaelp.
const tilvalg::Tilvalg kTabel[] = {
    {.hvad = kVerden,
     .navne = {"--verden"},
     .vaerdi = "en mappe",
     .medLighedstegn = true,
     .kunEnGang = true,
     .vist = "--verden MAPPE",
     .hjaelp = "spil verdenen i MAPPE/dat i stedet for dat/ i arbejdsmappen"},
    {.hvad = kFortsaet,
     .navne = {"--fortsaet"},
     .vist = "--fortsaet",
     .hjaelp = "fortsaet det automatisk gemte spil uden at spoerge"},
    {.hvad = kVersion,
     .navne = {"--version"},
     .vist = "--version",
     .hjaelp = "vis spillets version"},
    {.hvad = kHjaelp,
     .navne = {"--hjaelp", "--help", "-h"},
     .vist = "--hjaelp",
     .hjaelp = "vis denne tekst"},
};

// The game's messages are plain ASCII, as they have always been.
std::string manglerVaerdi(const tilvalg::Tilvalg& tilvalg) {
  return std::string(tilvalg.navne.front()) + " skal efterfoelges af " +
         std::string(tilvalg.vaerdi);
}

// Takes in one argument found; false when the command line cannot be used.
bool tag(Resultat& r, const tilvalg::Fund& fund) {
  // A plain word arrives as kOrd and falls to default: unknown options and words become notes,
  // never errors.
  switch (fund.hvad) {
    case kVerden:
      // An empty folder names none.
      if (fund.tekst.empty()) r.fejl = manglerVaerdi(*fund.tilvalg);
      r.valg.verdensMappe = fund.tekst;
      break;
    case kFortsaet:
      r.valg.fortsaet = true;
      break;
    case kVersion:
      r.valg.version = true;
      break;
    case kHjaelp:
      r.valg.hjaelp = true;
      break;
    case tilvalg::kUkendt:
      r.ignoreret.push_back("ukendt tilvalg \"" + fund.tekst + "\" ignoreres");
      break;
    default:
      r.ignoreret.push_back("argumentet \"" + fund.tekst + "\" ignoreres");
      break;
  }
  return r.ok();
}

}  // namespace

Resultat tolk(const std::vector<std::string>& argumenter) {
  const tilvalg::Laest laest = tilvalg::laes(kTabel, argumenter);
  Resultat r;
  for (const tilvalg::Fund& fund : laest.fund) {
    if (!tag(r, fund)) break;
  }
  // The reader stops at its error, so every Fund before it has been taken. An error from tag is
  // checked first and keeps its own message. Example: --verden as the last argument gives
  // "--verden skal efterfoelges af en mappe".
  if (r.ok() && laest.fejl == tilvalg::Laest::Fejl::manglerVaerdi) {
    r.fejl = manglerVaerdi(*laest.tilvalg);
  } else if (r.ok() && laest.fejl == tilvalg::Laest::Fejl::givetIgen) {
    r.fejl = std::string(laest.navn()) + " er givet mere end een gang";
  }
  // Clearing valg makes a failed result choose nothing; main prints fejl and the usage text and
  // returns 2.
  if (!r.ok()) r.valg = {};
  return r;
}

std::string brug() {
  // 14 is the left column's width, exactly the length of "--verden MAPPE".
  return tilvalg::brug("Brug: ruvovud [--verden MAPPE] [--fortsaet] [--version]\n", kTabel, 14);
}

}  // namespace kommandolinje
