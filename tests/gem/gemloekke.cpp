// Keeps one game in the save "loekke" over and over, a minute of game time further each time,
// until it is killed: the program the test of the atomic write kills at random moments.
//
//   ruvovud-gemloekke <folder holding dat/> <save folder>
//
// Goes on from the save when there is one, so that the game time in the save only grows.

#include <iostream>
#include <string>

#include "Spiller.h"
#include "Verden.h"
#include "fortaeller/Manuskript.h"
#include "gem/Gemning.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "brug: " << argv[0] << " <mappe med dat/> <gemmemappe>\n";
    return 2;
  }
  fortaeller::Stille stille;
  const std::string dat = std::string(argv[1]) + "/dat";
  Terningmotor terninger;
  auto verden = Verden::fraMappe(stille, terninger, dat);
  Spiller spiller(terninger, "Ole", 1, 20, 1, 10, dat + "/level.csv");
  gem::Gemmer gemmer(*verden, dat, std::filesystem::path(argv[2]));
  bool levende = true;
  gemmer.hent("loekke", spiller, levende);
  while (true) {
    spiller.tik();
    const std::string svar = gemmer.gem("loekke", spiller, levende);
    if (svar != "Spillet er gemt som \"loekke\".") {
      std::cerr << svar << "\n";
      return 1;
    }
  }
}
