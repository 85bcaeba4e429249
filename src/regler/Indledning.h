#pragma once

#include <filesystem>
#include <string>

#include "fortaeller/Fortaeller.h"

// The story that opens a new game, after the player has given a name. The game tells its own; a
// world may bring one of its own in dat/indledning.txt, Latin-1, one line of the screen a line.
namespace indledning {

// The file a world's own opening stands in, in its dat/ folder.
inline constexpr const char* kFilnavn = "indledning.txt";

// Greets `navn` and tells `f` the opening: the world's own from `datMappe` when it has one, else
// the game's.
void skriv(fortaeller::Fortaeller& f, const std::string& navn,
           const std::filesystem::path& datMappe);

}  // namespace indledning
