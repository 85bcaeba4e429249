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
#include "forsider/Udskrift.h"
#include "tjek/Udgangsstatus.h"
#include "tjek/Verdenstjek.h"

namespace {

namespace fs = std::filesystem;

const char* const kBrug =
    "Brug: ruvovud-tjek [MAPPE | --verden MAPPE] [--advarsler-er-fejl] [--alle] [--stille]\n"
    "                    [--version]\n"
    "  MAPPE                mappen med verdenens dat/ (ellers arbejdsmappen, s\xe5 den\n"
    "                       installerede verden)\n"
    "  --advarsler-er-fejl  en advarsel giver ogs\xe5 udgangsstatus 1\n"
    "  --alle               vis hver f\xf8lgefejl, ikke kun hvor mange der er\n"
    "  --stille             ingen oversigt og opt\xe6lling p\xe5 standardfejl\n"
    "  --version            vis versionen\n"
    "  -h, --hjaelp         vis denne hj\xe6lp\n";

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
    valg.fejl = udskrift::ord("kun \xe9n mappe ad gangen, men fik ogs\xe5 \"") + mappe + "\"";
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
        valg.fejl = udskrift::ord("--verden skal efterf\xf8lges af en mappe");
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
  std::string oversigt = "Verden i " + datMappe + ":\n";
  for (const std::string& linje : resultat.oversigt) oversigt += "  " + linje + "\n";
  udskrift::fejl(oversigt + "ruvovud-tjek: " + tjek::somTekst(tjek::optael(resultat)) + "\n");
}

}  // namespace

int main(int argc, char** argv) {
  const Valg valg = tolk(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
  if (!valg.fejl.empty()) {
    udskrift::fejl("ruvovud-tjek: " + valg.fejl + "\n" + udskrift::ord(kBrug));
    return udgangsstatus::kIngenVerden;
  }
  if (valg.hjaelp) {
    udskrift::ud(udskrift::ord(kBrug));
    return udgangsstatus::kOk;
  }
  if (valg.version) {
    std::cout << version::linje("ruvovud-tjek");
    return udgangsstatus::kOk;
  }
  const verdensmappe::Fund fund = verdensmappe::findSomSpillet(valg.mappe, argv[0]);
  if (!fund.fejl.empty()) {
    udskrift::fejl("ruvovud-tjek: " + fund.fejl + "\n");
    return udgangsstatus::kIngenVerden;
  }
  // Paths as the author gave them, so that an editor started in the same place finds the files.
  const std::string datMappe = fund.datMappe.string() + "/";

  const tjek::Resultat resultat = tjek::tjekMappe(fund.datMappe.parent_path());
  if (!resultat.laeselig) {
    udskrift::fejl("ruvovud-tjek: mappen \"" + datMappe + udskrift::ord("\" kan ikke l\xe6ses\n"));
    return udgangsstatus::kIngenVerden;
  }
  std::string problemer;
  for (const std::string& linje : tjek::somLinjer(resultat, datMappe, valg.alle)) {
    problemer += linje + "\n";
  }
  udskrift::ud(problemer);
  std::cout << std::flush;
  if (!valg.stille) skrivOversigt(resultat, datMappe);
  return tjek::udgangsstatus(resultat, valg.advarslerErFejl);
}
