#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

class Verden;

namespace verdenskort {

struct Valg {
  // List the items lying in each room.
  bool ting = false;
};

// An exit the world file names that leads to no room: the room's place in file order, the
// direction, and the ID it names.
struct Blindudgang {
  std::size_t fra;
  int retning;
  int id;
};

// The loaded world as a Graphviz graph in the DOT language, in UTF-8, laid out by the compass:
// north up, east right, up and down on the diagonals, each room placed one step from the room it
// is first reached from. One node per room with its ID, title, marks (start, heaven, safe, cannot
// be reached) and the persons and monsters (and with `valg.ting` the items) in it; one edge per
// exit, labelled with its direction word next to the room it leaves, a passage that leads both
// ways drawn once without arrowheads, a one-way passage dashed with its word mid-way; each of
// `blinde` as a red edge to a note of the missing ID; a legend.
std::string somDot(const Verden& verden, const std::vector<Blindudgang>& blinde = {},
                   const Valg& valg = {});

// The world in the folder `datMappe` (a world's dat/), loaded without the game's progress, with
// the exits its world file names to rooms that do not exist.
std::string somDot(const std::filesystem::path& datMappe, const Valg& valg);

}  // namespace verdenskort
