#pragma once

#include <filesystem>

#include "Datakilde.h"
#include "fortaeller/Forloeb.h"

class Spil;

// How a player's game opens and goes on to its end, as a course the front-end starts: a kept game
// offered by its keeper (or, with `fortsaet`, taken without asking), else a name asked and the
// opening story told from `datMappe`, then the game from its first room, made with `levelTabel`,
// turn by turn, all told through the game's narrator. `spil` outlives it.
namespace aabning {

forloeb::Forloeb<> spil(Spil& spil, bool fortsaet, std::filesystem::path datMappe,
                        Filtekst levelTabel);

}  // namespace aabning
