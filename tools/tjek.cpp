// Checks a world for its author: reads it with the game's own readers and reports every problem
// on a line of its own, the way a compiler does, so that an editor can jump to it:
//
//   dat/verden.csv:12: fejl: udgangen mod nord foerer til rum 999, som ikke findes; ...
//
//   ruvovud-tjek [MAPPE | --verden MAPPE] [--advarsler-er-fejl] [--alle] [--stille]
//
// The world is found as the game finds it. The problems go to standard output, each cause before
// what follows from it, which is counted in a line unless --alle lists each; a short summary of
// the world as the game builds it, and the count of problems, go to standard error unless
// --stille. With --advarsler-er-fejl a warning counts as an error.

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "Verdensmappe.h"
#include "Version.h"
#include "tjek/Udgangsstatus.h"
#include "tjek/Verdenstjek.h"

namespace {

namespace fs = std::filesystem;

const char* const kBrug =
    "Brug: ruvovud-tjek [MAPPE | --verden MAPPE] [--advarsler-er-fejl] [--alle] [--stille]\n"
    "                    [--version]\n"
    "  MAPPE                mappen med verdenens dat/ (ellers arbejdsmappen, saa den\n"
    "                       installerede verden)\n"
    "  --advarsler-er-fejl  en advarsel giver ogsaa udgangsstatus 1\n"
    "  --alle               vis hver foelgefejl, ikke kun hvor mange der er\n"
    "  --stille             ingen oversigt og optaelling paa standardfejl\n"
    "  --version            vis versionen\n"
    "  -h, --hjaelp         vis denne hjaelp\n";

struct Valg {
  fs::path mappe;
  bool advarslerErFejl = false;
  bool stille = false;
  bool alle = false;
  bool hjaelp = false;
  bool version = false;
  std::string fejl;
};

void vaelgMappe(Valg& valg, const std::string& mappe) {
  if (!valg.mappe.empty()) {
    valg.fejl = "kun een mappe ad gangen, men fik ogsaa \"" + mappe + "\"";
  } else {
    valg.mappe = mappe;
  }
}

Valg tolk(const std::vector<std::string>& argumenter) {
  Valg valg;
  for (std::size_t i = 0; i < argumenter.size() && valg.fejl.empty(); ++i) {
    const std::string& a = argumenter[i];
    if (a == "-h" || a == "--hjaelp" || a == "--help") {
      valg.hjaelp = true;
    } else if (a == "--version") {
      valg.version = true;
    } else if (a == "--advarsler-er-fejl") {
      valg.advarslerErFejl = true;
    } else if (a == "--alle") {
      valg.alle = true;
    } else if (a == "--stille") {
      valg.stille = true;
    } else if (a == "--verden") {
      if (i + 1 < argumenter.size()) {
        vaelgMappe(valg, argumenter[++i]);
      } else {
        valg.fejl = "--verden skal efterfoelges af en mappe";
      }
    } else if (!a.empty() && a[0] == '-') {
      valg.fejl = "ukendt tilvalg \"" + a + "\"";
    } else {
      vaelgMappe(valg, a);
    }
  }
  return valg;
}

void skrivOversigt(const tjek::Resultat& resultat, const std::string& datMappe) {
  std::cerr << "Verden i " << datMappe << ":\n";
  for (const std::string& linje : resultat.oversigt) std::cerr << "  " << linje << "\n";
  std::cerr << "ruvovud-tjek: " << tjek::somTekst(tjek::optael(resultat)) << std::endl;
}

}  // namespace

int main(int argc, char** argv) {
  const Valg valg = tolk(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
  if (!valg.fejl.empty()) {
    std::cerr << "ruvovud-tjek: " << valg.fejl << "\n" << kBrug;
    return udgangsstatus::kIngenVerden;
  }
  if (valg.hjaelp) {
    std::cout << kBrug;
    return udgangsstatus::kOk;
  }
  if (valg.version) {
    std::cout << version::linje("ruvovud-tjek");
    return udgangsstatus::kOk;
  }
  const verdensmappe::Fund fund = verdensmappe::findSomSpillet(valg.mappe, argv[0]);
  if (!fund.fejl.empty()) {
    std::cerr << "ruvovud-tjek: " << fund.fejl << std::endl;
    return udgangsstatus::kIngenVerden;
  }
  // Paths as the author gave them, so that an editor started in the same place finds the files.
  const std::string datMappe = fund.datMappe.string() + "/";

  const tjek::Resultat resultat = tjek::tjekMappe(fund.datMappe.parent_path());
  if (!resultat.laeselig) {
    std::cerr << "ruvovud-tjek: mappen \"" << datMappe << "\" kan ikke laeses" << std::endl;
    return udgangsstatus::kIngenVerden;
  }
  for (const std::string& linje : tjek::somLinjer(resultat, datMappe, valg.alle)) {
    std::cout << linje << "\n";
  }
  std::cout << std::flush;
  if (!valg.stille) skrivOversigt(resultat, datMappe);
  return tjek::udgangsstatus(resultat, valg.advarslerErFejl);
}
