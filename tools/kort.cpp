// Draws a world as a map for its author: rooms laid out by the compass with their IDs and titles,
// exits labelled with their direction words, the start, heaven and safe rooms marked, persons and
// monsters noted, rooms no one can reach and exits to missing rooms drawn apart.
//
//   ruvovud-kort [MAPPE | --verden MAPPE] [--ting] [-o FIL]
//
// The world is found as the game finds it. Without -o the map goes to standard output in the DOT
// language; "-o kort.dot" writes DOT to a file, and "-o kort.svg" or "-o kort.png" renders the
// picture through the Graphviz library. --ting lists the items lying in each room.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "Tegning.h"
#include "Verdenskort.h"
#include "Verdensmappe.h"
#include "Version.h"
#include "forsider/Tilvalg.h"
#include "forsider/Udskrift.h"
#include "tjek/Udgangsstatus.h"

namespace {

namespace fs = std::filesystem;

enum Hvad { kTing, kFil, kVersion, kHjaelp, kVerden };

const tilvalg::Tilvalg kTabel[] = {
    {.hvad = tilvalg::kOrd,
     .vist = "MAPPE",
     .hjaelp = "mappen med verdenens dat/ (ellers arbejdsmappen, s\xe5 den installerede verden)"},
    {.hvad = kTing,
     .navne = {"--ting"},
     .vist = "--ting",
     .hjaelp = "vis tingene, der ligger i hvert rum"},
    {.hvad = kFil,
     .navne = {"-o"},
     .vaerdi = "et filnavn",
     .vist = "-o FIL",
     .hjaelp = "skriv kortet i FIL: .dot som DOT, .svg, .png og andre som billede"},
    {.hvad = kVersion, .navne = {"--version"}, .vist = "--version", .hjaelp = "vis versionen"},
    {.hvad = kHjaelp,
     .navne = {"-h", "--hjaelp", "--help"},
     .vist = "-h, --hjaelp",
     .hjaelp = "vis denne hj\xe6lp"},
    {.hvad = kVerden, .navne = {"--verden"}, .vaerdi = "en mappe"},
};

std::string brug() {
  return udskrift::ord(
      tilvalg::brug("Brug: ruvovud-kort [MAPPE | --verden MAPPE] [--ting] [-o FIL] [--version]\n",
                    kTabel, 6, "Uden -o skrives kortet som DOT p\xe5 standard-ud.\n"));
}

struct Valg {
  fs::path mappe;
  std::string fil;
  bool ting = false;
  bool hjaelp = false;
  bool version = false;
  std::string fejl;
};

Valg tolk(const std::vector<std::string>& argumenter) {
  const tilvalg::Vaerktoejslinje linje = tilvalg::laesVaerktoejslinje(kTabel, kVerden, argumenter);
  Valg valg;
  valg.mappe = linje.mappe;
  valg.fejl = linje.fejl;
  for (const tilvalg::Fund& fund : linje.tilvalg) {
    switch (fund.hvad) {
      case kTing:
        valg.ting = true;
        break;
      case kFil:
        valg.fil = fund.tekst;
        break;
      case kVersion:
        valg.version = true;
        break;
      case kHjaelp:
        valg.hjaelp = true;
        break;
      default:
        break;
    }
  }
  return valg;
}

bool skrivFil(const std::string& fil, const std::string& tekst) {
  std::ofstream ud(fil, std::ios::binary);
  ud << tekst;
  return static_cast<bool>(ud.flush());
}

}  // namespace

int main(int argc, char** argv) {
  const Valg valg = tolk(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
  if (!valg.fejl.empty()) {
    udskrift::fejl("ruvovud-kort: " + valg.fejl + "\n" + brug());
    return udgangsstatus::kIngenVerden;
  }
  if (valg.hjaelp) {
    udskrift::ud(brug());
    return udgangsstatus::kOk;
  }
  if (valg.version) {
    std::cout << version::linje("ruvovud-kort");
    return udgangsstatus::kOk;
  }
  const verdensmappe::Fund fund = verdensmappe::findSomSpillet(valg.mappe, argv[0]);
  if (!fund.fejl.empty()) {
    udskrift::fejl("ruvovud-kort: " + fund.fejl + "\n");
    return udgangsstatus::kIngenVerden;
  }

  const std::string dot = verdenskort::somDot(fund.datMappe, {.ting = valg.ting});
  if (valg.fil.empty()) {
    std::cout << dot;
    return udgangsstatus::kOk;
  }
  const std::string endelse = fs::path(valg.fil).extension().string();
  std::string indhold = dot;
  if (endelse != ".dot" && endelse != ".gv") {
    if (endelse.empty()) {
      udskrift::fejl("ruvovud-kort: \"" + valg.fil +
                     udskrift::ord("\" har ingen endelse, s\xe5 formatet er ukendt (brug .dot, "
                                   ".svg eller .png)\n"));
      return udgangsstatus::kIngenVerden;
    }
    if (const std::string fejl = tegning::tegn(dot, endelse.substr(1), indhold); !fejl.empty()) {
      udskrift::fejl("ruvovud-kort: " + fejl + "\n");
      return udgangsstatus::kVerdenFejler;
    }
  }
  if (!skrivFil(valg.fil, indhold)) {
    udskrift::fejl("ruvovud-kort: kunne ikke skrive \"" + valg.fil + "\"\n");
    return udgangsstatus::kVerdenFejler;
  }
  return udgangsstatus::kOk;
}
