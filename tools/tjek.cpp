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

#include "forsider/Udskrift.h"
#include "forsider/Vaerktoej.h"
#include "tjek/Udgangsstatus.h"
#include "tjek/Verdenstjek.h"

namespace {

enum Hvad { kAdvarslerErFejl, kAlle, kStille };

const tilvalg::Vaerktoej kVaerktoej(
    "ruvovud-tjek",
    {{.hvad = kAdvarslerErFejl,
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
      .hjaelp = "ingen oversigt og opt\xe6lling p\xe5 standardfejl"}},
    {.hoved = "Brug: ruvovud-tjek [MAPPE | --verden MAPPE] [--advarsler-er-fejl] [--alle] "
              "[--stille]\n"
              "                    [--version]\n",
     .bredde = 19,
     .hoejst = 80});

struct Valg {
  bool advarslerErFejl = false;
  bool stille = false;
  bool alle = false;
};

Valg tolk(const std::vector<tilvalg::Fund>& tilvalg) {
  Valg valg;
  for (const tilvalg::Fund& fund : tilvalg) {
    if (fund.hvad == kAdvarslerErFejl) valg.advarslerErFejl = true;
    if (fund.hvad == kAlle) valg.alle = true;
    if (fund.hvad == kStille) valg.stille = true;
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
  const tilvalg::Vaerktoej::Start start = kVaerktoej.start(argc, argv);
  if (start.slut) return *start.slut;
  const Valg valg = tolk(start.tilvalg);
  // Paths as the author gave them, so that an editor started in the same place finds the files.
  const std::string datMappe = start.verden.datMappe.string() + "/";

  const tjek::Resultat resultat = tjek::tjekMappe(start.verden.datMappe.parent_path());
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
