#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

// The world author's checker: reads a world with the game's own readers and reports every
// problem it finds with the file and line it stands on. The game's start-up counts a world's
// problems with it too, so the game and the checker never disagree.
namespace tjek {

enum class Alvor {
  fejl,
  advarsel,
  // Worth knowing and perhaps meant: counted nowhere.
  oplysning,
};

struct Fund {
  // The data file's name, e.g. "verden.csv".
  std::string fil;
  // The line, counted from 1; 0 for a problem of the whole file.
  int linje = 0;
  Alvor alvor = Alvor::fejl;
  // What is wrong and what the game does about it, in Danish, in UTF-8.
  std::string tekst;
  // Problems that follow from this one alone and go when it is mended; each is listed under it
  // only when the author asks for all.
  std::vector<Fund> foelger;
  // What the follow-ons are, in a few words: "rum uden vej tilbage til startrummet".
  std::string foelgeArt;
};

struct Resultat {
  // False when the folder or its dat/ cannot be read at all; then `fund` is empty.
  bool laeselig = false;
  // In the order the game reads the files, each file's problems in line order.
  std::vector<Fund> fund;
  // The world as the game builds it, in a few lines for the author (UTF-8, no line ends).
  std::vector<std::string> oversigt;
};

// A world's files as they stand on disk: the bytes of each that exists, by name (the data files
// and the opening text). A file not named here is missing.
using Filer = std::map<std::string, std::string>;

// Checks the world made of `filer`. Knows no disk or terminal, so any host can ask it.
Resultat tjekFiler(const Filer& filer);

// Checks the world in `mappe`, the folder that holds dat/.
Resultat tjekMappe(const std::filesystem::path& mappe);

struct Optaelling {
  int fejl = 0;
  int advarsler = 0;
  // Errors that follow from another, counted apart from it.
  int foelgefejl = 0;
};

Optaelling optael(const Resultat& resultat);

// "2 fejl og 1 advarsel", with the follow-ons counted in brackets when there are any; in UTF-8,
// as every text here.
std::string somTekst(const Optaelling& optaelling);

// 0 when there is no error, 1 when there is one (a warning counts when `advarslerErFejl`), 2 when
// the folder could not be read.
int udgangsstatus(const Resultat& resultat, bool advarslerErFejl);

// One problem as a compiler would write it: "dat/verden.csv:12: fejl: ...", with `datMappe` in
// front of the file's name; its follow-ons are not part of it.
std::string somLinje(const Fund& fund, const std::string& datMappe);

// Every problem a line of its own, in order. Under a cause, its follow-ons: each on a line of its
// own when `alle`, else one line that counts them.
std::vector<std::string> somLinjer(const Resultat& resultat, const std::string& datMappe,
                                   bool alle);

// What the game says when it starts on a world with problems: the count as the checker gives it,
// the first error (or warning), and the command that shows them all; a line each. Empty for a
// world without.
std::vector<std::string> henvisning(const Resultat& resultat, const std::string& datMappe,
                                    const std::string& tjekKommando);

}  // namespace tjek
