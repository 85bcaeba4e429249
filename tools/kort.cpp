// Draws a world as a map for its author: rooms with their IDs and titles, exits labelled with
// their direction words, the start, heaven and safe rooms marked, persons and monsters noted.
//
//   ruvovud-kort [MAPPE] [-o FIL]
//
// MAPPE is the folder that holds the world's dat/ (the working directory by default). Without -o
// the map goes to standard output in the DOT language; "-o kort.dot" writes DOT to a file, and
// "-o kort.svg" or "-o kort.png" renders the picture through the Graphviz library.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "StilleVerden.h"
#include "Tegning.h"
#include "Verden.h"
#include "Verdenskort.h"
#include "Version.h"

namespace {

namespace fs = std::filesystem;

const char* const kBrug =
    "Brug: ruvovud-kort [MAPPE] [-o FIL] [--version]\n"
    "  MAPPE      mappen med verdenens dat/ (ellers arbejdsmappen)\n"
    "  -o FIL     skriv kortet i FIL: .dot som DOT, .svg, .png og andre som billede\n"
    "  --version  vis versionen\n"
    "Uden -o skrives kortet som DOT paa standard-ud.\n";

struct Valg {
  fs::path mappe = ".";
  std::string fil;
  bool hjaelp = false;
  bool version = false;
  std::string fejl;
};

Valg tolk(const std::vector<std::string>& argumenter) {
  Valg valg;
  bool harMappe = false;
  for (std::size_t i = 0; i < argumenter.size() && valg.fejl.empty(); ++i) {
    const std::string& a = argumenter[i];
    if (a == "-h" || a == "--hjaelp" || a == "--help") {
      valg.hjaelp = true;
    } else if (a == "--version") {
      valg.version = true;
    } else if (a == "-o") {
      if (i + 1 < argumenter.size()) {
        valg.fil = argumenter[++i];
      } else {
        valg.fejl = "-o skal efterfoelges af et filnavn";
      }
    } else if (!a.empty() && a[0] == '-') {
      valg.fejl = "ukendt tilvalg \"" + a + "\"";
    } else if (harMappe) {
      valg.fejl = "kun een mappe ad gangen, men fik ogsaa \"" + a + "\"";
    } else {
      valg.mappe = a;
      harMappe = true;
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
    std::cerr << "ruvovud-kort: " << valg.fejl << "\n" << kBrug;
    return 2;
  }
  if (valg.hjaelp) {
    std::cout << kBrug;
    return 0;
  }
  if (valg.version) {
    std::cout << version::linje("ruvovud-kort");
    return 0;
  }
  std::error_code ukendt;
  if (!fs::is_regular_file(valg.mappe / "dat" / "verden.csv", ukendt)) {
    std::cerr << "ruvovud-kort: verdensfilen dat/verden.csv findes ikke i mappen \""
              << valg.mappe.string() << "\"" << std::endl;
    return 1;
  }

  const auto verden = stille([&] { return Verden::fraMappe((valg.mappe / "dat").string()); });
  const std::string dot = verdenskort::somDot(*verden);
  if (valg.fil.empty()) {
    std::cout << dot;
    return 0;
  }
  const std::string endelse = fs::path(valg.fil).extension().string();
  std::string indhold = dot;
  if (endelse != ".dot" && endelse != ".gv") {
    if (endelse.empty()) {
      std::cerr << "ruvovud-kort: \"" << valg.fil
                << "\" har ingen endelse, saa formatet er ukendt (brug .dot, .svg eller .png)"
                << std::endl;
      return 2;
    }
    if (const std::string fejl = tegning::tegn(dot, endelse.substr(1), indhold); !fejl.empty()) {
      std::cerr << "ruvovud-kort: " << fejl << std::endl;
      return 1;
    }
  }
  if (!skrivFil(valg.fil, indhold)) {
    std::cerr << "ruvovud-kort: kunne ikke skrive \"" << valg.fil << "\"" << std::endl;
    return 1;
  }
  return 0;
}
