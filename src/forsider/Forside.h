#pragma once

#include <memory>

#include "Spil.h"
#include "fortaeller/Fortaeller.h"

namespace konsol {
class Konsol;
}

// The player's side of the game, chosen when the program is linked: at a terminal a loop that
// reads each line the game waits for and gives it; in the browser the page, which gives the lines
// as the player types them, long after main has returned.
namespace forside {

// Plays `spil`, its course started and told through `f`, with the player at `konsol` until it is
// over; the program's exit status, for main to return. The console goes last, after the narrator
// that tells through it.
int spilTilEnde(std::unique_ptr<konsol::Konsol> konsol, std::unique_ptr<fortaeller::Fortaeller> f,
                std::unique_ptr<Spil> spil);

}  // namespace forside
