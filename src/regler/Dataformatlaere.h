#pragma once

#include <vector>

#include "Dataformater.h"

// What the format table's rows mean to a world's author: the checker's messages, the authors'
// guide and the authors' page's field panel read them. They are kept apart from the table, by its
// rows, so that the game, which reads only the layout, does not carry them to the page's players.
namespace datafiler {

// What one field holds and what an author may write there, in Latin-1 like the game's own texts.
struct Feltlaere {
  const char* betydning;
  // The values the field takes, and one that fits the file's other examples.
  const char* omraade;
  const char* eksempel;
};

struct Formatlaere {
  // What one line builds ("et rum"), and what its place among the lines means.
  const char* enLinje;
  const char* omLinjerne;
  // One for each of the file's fields, in the table's order.
  std::vector<Feltlaere> felter;
  // What the game makes of the file when it is missing; for a required file, why it is required.
  const char* naarDenMangler = "spillet l\xe6ser den som tom";
  // A file that should not be empty: why, for the warning when it is.
  const char* naarDenErTom = nullptr;
  // The line holds a name the player types ("navn" or "art"), so it had better be unique in the
  // file: what the player meets of two alike, for the warning when it is not.
  const char* ensNavn = nullptr;
};

// The texts of `fil`, one of filformater()'s rows; throws std::logic_error for any other.
const Formatlaere& laere(const Filformat& fil);

// The texts of `felt`, one of `fil`'s fields; throws std::logic_error for any other.
const Feltlaere& laere(const Filformat& fil, const Kolonne& felt);

}  // namespace datafiler
