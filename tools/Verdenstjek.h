#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The world author's checker: reads a world with the game's own readers and reports every
// problem it finds with the file and line it stands on.
namespace tjek {

enum class Alvor { fejl, advarsel };

struct Fund {
  // The data file's name, e.g. "verden.csv".
  std::string fil;
  // The line, counted from 1; 0 for a problem of the whole file.
  int linje = 0;
  Alvor alvor = Alvor::fejl;
  // What is wrong and what the game does about it, in Danish, in UTF-8.
  std::string tekst;
};

struct Resultat {
  // False when the folder or its dat/ cannot be read at all; then `fund` is empty.
  bool laeselig = false;
  // In the order the game reads the files, each file's problems in line order.
  std::vector<Fund> fund;
  // The world as the game builds it, in a few lines for the author (UTF-8, no line ends).
  std::vector<std::string> oversigt;
};

// Checks the world in `mappe`, the folder that holds dat/.
Resultat tjekMappe(const std::filesystem::path& mappe);

// 0 when there is no error, 1 when there is one (a warning counts when `advarslerErFejl`), 2 when
// the folder could not be read.
int udgangsstatus(const Resultat& resultat, bool advarslerErFejl);

// One problem as a compiler would write it: "dat/verden.csv:12: fejl: ...", with `datMappe` in
// front of the file's name.
std::string somLinje(const Fund& fund, const std::string& datMappe);

}  // namespace tjek
