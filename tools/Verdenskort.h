#pragma once

#include <string>

class Verden;

namespace verdenskort {

// The loaded world as a Graphviz graph in the DOT language, in UTF-8: one node per room with its
// ID, title, marks (start, heaven, safe) and the persons and monsters standing in it; one edge
// per exit labelled with its direction word, a passage that leads both ways drawn once with a word
// at each end, a one-way passage dashed. North and up point up the page where a passage allows.
std::string somDot(const Verden& verden);

}  // namespace verdenskort
