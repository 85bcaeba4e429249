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
#include "forsider/Tilvalg.h"
#include "forsider/Udskrift.h"
#include "tjek/Udgangsstatus.h"
#include "tjek/Verdenstjek.h"

namespace {

namespace fs = std::filesystem;

enum Hvad { kAdvarslerErFejl, kAlle, kStille, kVersion, kHjaelp, kVerden };

const tilvalg::Tilvalg kTabel[] = {
    {.hvad = tilvalg::kOrd,
     .vist = "MAPPE",
     .hjaelp = "mappen med verdenens dat/ (ellers arbejdsmappen, s\xe5 den\ninstallerede verden)"},
    {.hvad = kAdvarslerErFejl,
     .navne = {"--advarsler-er-fejl"},
     .vist = "--advarsler-er-fejl",
     .hjaelp = "en advarsel giver ogs\xe5 udgangsstatus 1"},
    {.hvad = kAlle,
     .navne = {"--alle"},
     .vist = "--alle",
     .hjaelp = "vis hver f\xf8lgefejl, ikke kun hvor mange der er"},
    {.hvad = kStille,
     .navne = {"--stille"},
     .vist = "--stille",
     .hjaelp = "ingen oversigt og opt\xe6lling p\xe5 standardfejl"},
    {.hvad = kVersion, .navne = {"--version"}, .vist = "--version", .hjaelp = "vis versionen"},
    {.hvad = kHjaelp,
     .navne = {"-h", "--hjaelp", "--help"},
     .vist = "-h, --hjaelp",
     .hjaelp = "vis denne hj\xe6lp"},
    {.hvad = kVerden, .navne = {"--verden"}, .vaerdi = "en mappe"},
};

std::string brug() {
  return udskrift::ord(tilvalg::brug(
      "Brug: ruvovud-tjek [MAPPE | --verden MAPPE] [--advarsler-er-fejl] [--alle] [--stille]\n"
      "                    [--version]\n",
      kTabel, 19));
}

struct Valg {
  fs::path mappe;
  bool advarslerErFejl = false;
  bool stille = false;
  bool alle = false;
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
      case kAdvarslerErFejl:
        valg.advarslerErFejl = true;
        break;
      case kAlle:
        valg.alle = true;
        break;
      case kStille:
        valg.stille = true;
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

void skrivOversigt(const tjek::Resultat& resultat, const std::string& datMappe) {
  std::string oversigt = "Verden i " + datMappe + ":\n";
  for (const std::string& linje : resultat.oversigt) oversigt += "  " + linje + "\n";
  udskrift::fejl(oversigt + "ruvovud-tjek: " + tjek::somTekst(tjek::optael(resultat)) + "\n");
}

}  // namespace

int main(int argc, char** argv) {
  const Valg valg = tolk(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
  if (!valg.fejl.empty()) {
    udskrift::fejl("ruvovud-tjek: " + valg.fejl + "\n" + brug());
    return udgangsstatus::kIngenVerden;
  }
  if (valg.hjaelp) {
    udskrift::ud(brug());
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
