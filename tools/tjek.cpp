// Checks a world for its author: reads it with the game's own readers and reports every problem
// on a line of its own, the way a compiler does, so that an editor can jump to it:
//
//   dat/verden.csv:12: fejl: udgangen mod nord foerer til rum 999, som ikke findes; ...
//
//   ruvovud-tjek [MAPPE] [--advarsler-er-fejl]
//
// MAPPE is the folder that holds the world's dat/ (the working directory by default). The exit
// status is 0 when there is no error (warnings allowed), 1 when there is one, 2 when the folder
// cannot be read at all. With --advarsler-er-fejl a warning counts as an error.

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "Verdenstjek.h"
#include "Version.h"

namespace {

namespace fs = std::filesystem;

const char* const kBrug =
    "Brug: ruvovud-tjek [MAPPE] [--advarsler-er-fejl] [--version]\n"
    "  MAPPE                mappen med verdenens dat/ (ellers arbejdsmappen)\n"
    "  --advarsler-er-fejl  en advarsel giver ogsaa udgangsstatus 1\n"
    "  --version            vis versionen\n";

struct Valg {
  fs::path mappe;
  bool advarslerErFejl = false;
  bool hjaelp = false;
  bool version = false;
  std::string fejl;
};

Valg tolk(const std::vector<std::string>& argumenter) {
  Valg valg;
  for (const std::string& a : argumenter) {
    if (a == "-h" || a == "--hjaelp" || a == "--help") {
      valg.hjaelp = true;
    } else if (a == "--version") {
      valg.version = true;
    } else if (a == "--advarsler-er-fejl") {
      valg.advarslerErFejl = true;
    } else if (!a.empty() && a[0] == '-') {
      valg.fejl = "ukendt tilvalg \"" + a + "\"";
    } else if (!valg.mappe.empty()) {
      valg.fejl = "kun een mappe ad gangen, men fik ogsaa \"" + a + "\"";
    } else {
      valg.mappe = a;
    }
    if (!valg.fejl.empty()) break;
  }
  return valg;
}

}  // namespace

int main(int argc, char** argv) {
  const Valg valg = tolk(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
  if (!valg.fejl.empty()) {
    std::cerr << "ruvovud-tjek: " << valg.fejl << "\n" << kBrug;
    return 2;
  }
  if (valg.hjaelp) {
    std::cout << kBrug;
    return 0;
  }
  if (valg.version) {
    std::cout << version::linje("ruvovud-tjek");
    return 0;
  }
  const fs::path mappe = valg.mappe.empty() ? fs::path(".") : valg.mappe;
  // Paths as the author gave them, so that an editor started in the same place finds the files.
  const std::string datMappe = valg.mappe.empty() ? "dat/" : (valg.mappe / "dat").string() + "/";

  const tjek::Resultat resultat = tjek::tjekMappe(mappe);
  if (!resultat.laeselig) {
    std::cerr << "ruvovud-tjek: mappen \"" << datMappe << "\" findes ikke eller kan ikke laeses"
              << std::endl;
    return 2;
  }
  int fejl = 0;
  int advarsler = 0;
  for (const tjek::Fund& fund : resultat.fund) {
    std::cout << tjek::somLinje(fund, datMappe) << "\n";
    ++(fund.alvor == tjek::Alvor::fejl ? fejl : advarsler);
  }
  std::cout << std::flush;
  if (fejl + advarsler > 0) {
    std::cerr << "ruvovud-tjek: " << fejl << " fejl og " << advarsler
              << (advarsler == 1 ? " advarsel" : " advarsler") << std::endl;
  }
  return tjek::udgangsstatus(resultat, valg.advarslerErFejl);
}
