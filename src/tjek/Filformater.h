#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Datafil.h"
#include "Verdenstjek.h"

// The layouts of the data files as the game's readers cut them: what each field of a line holds,
// and the rules a value must keep for the game to do what its author meant.
namespace tjek {

// One field of a line. The name is the checker's ("felt 7 (navn)"); the rest teaches an author
// what to write there, on the authors' page, in Latin-1 like the game's own texts.
struct Kolonne {
  const char* navn;
  bool tal;
  const char* betydning;
  // The values the field takes, and one that fits the file's other examples.
  const char* omraade;
  const char* eksempel;
  // A field that names a line of another file by its ID: that file.
  const char* henviser = nullptr;
};

// Reports one problem of the line being checked.
using Melder = std::function<void(Alvor, const std::string&)>;

struct Filformat {
  const char* navn;
  // What one line builds ("et rum"), and what its place among the lines means, for an author.
  const char* enLinje;
  const char* omLinjerne;
  std::vector<Kolonne> felter;
  // The game cannot do without the file: it is an error when it is missing, and this is why.
  bool kraevet = false;
  const char* naarDenMangler = "spillet l\xe6ser den som tom";
  // A file that should not be empty: why, for the warning when it is.
  const char* naarDenErTom = nullptr;
  // The first field is an ID that other lines refer to, so it must be unique.
  bool unikId = false;
  // The line holds a name the player types ("navn" or "art"), so it had better be unique in the
  // file: what the player meets of two alike, for the warning when it is not.
  const char* ensNavn = nullptr;
  // A line with too few fields keeps its place, its missing fields read as 0 (the level table);
  // elsewhere such a line builds nothing.
  bool kortLinjeTaeller = false;
  // Rules for the values of a complete line.
  std::function<void(const Linje&, const Melder&)> vaerdier = nullptr;
};

// A count with its noun in Danish: "1 livsterning", "3 livsterninger".
std::string antal(long long n, const char* ental, const char* flertal);

// Every data file, in the order the game reads them; the level table last.
const std::vector<Filformat>& filformater();

// What kind of value a field takes, in Latin-1: "tal", "tekst", "ID p\xe5 et rum (verden.csv)".
std::string slags(const Kolonne& kolonne);

}  // namespace tjek
