#pragma once

#include <string>
#include <vector>

class Verden;

// What the checker tells an author of a world on every run: the world as the game will build it,
// in a few lines, so that a start in the wrong room or a person without a task shows at once.
namespace tjek {

// `verden` as loaded (nullptr when it could not be), `rumLinjer` the line each of its rooms was
// built from, `erfaringer` the experience column of the level table's rows the game reads.
// Lines in UTF-8, without line ends.
std::vector<std::string> oversigt(const Verden* verden, const std::vector<int>& rumLinjer,
                                  const std::vector<int>& erfaringer);

}  // namespace tjek
