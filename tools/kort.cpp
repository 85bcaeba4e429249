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
#include "forsider/Udskrift.h"
#include "forsider/Vaerktoej.h"
#include "tjek/Udgangsstatus.h"

namespace {

namespace fs = std::filesystem;

enum Hvad { kTing, kFil };

const tilvalg::Vaerktoej kVaerktoej(
    "ruvovud-kort",
    {{.hvad = kTing,
      .navne = {"--ting"},
      .vist = "--ting",
      .hjaelp = "vis tingene, der ligger i hvert rum"},
     {.hvad = kFil,
      .navne = {"-o"},
      .vaerdi = "et filnavn",
      .vist = "-o FIL",
      .hjaelp = "skriv kortet i FIL: .dot som DOT, .svg, .png og andre som billede"}},
    {.hoved = "Brug: ruvovud-kort [MAPPE | --verden MAPPE] [--ting] [-o FIL] [--version]\n",
     .bredde = 6,
     .hale = "Uden -o skrives kortet som DOT p\xe5 standard-ud.\n"});

struct Valg {
  std::string fil;
  bool ting = false;
};

Valg tolk(const std::vector<tilvalg::Fund>& tilvalg) {
  Valg valg;
  for (const tilvalg::Fund& fund : tilvalg) {
    if (fund.hvad == kTing) valg.ting = true;
    if (fund.hvad == kFil) valg.fil = fund.tekst;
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
  const tilvalg::Vaerktoej::Start start = kVaerktoej.start(argc, argv);
  if (start.slut) return *start.slut;
  const Valg valg = tolk(start.tilvalg);

  const std::string dot = verdenskort::somDot(start.verden.datMappe, {.ting = valg.ting});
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
