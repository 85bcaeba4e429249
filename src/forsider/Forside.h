#pragma once

#include <memory>

#include "Spil.h"
#include "fortaeller/Fortaeller.h"

// The player's side of the game, chosen when the program is linked: at a terminal a loop that
// reads each line the game waits for and gives it; in the browser the page, which gives the lines
// as the player types them, long after main has returned.
namespace forside {

// Plays `spil`, its course started and told through `f`, with the player until it is over; the
// program's exit status, for main to return.
int spilTilEnde(std::unique_ptr<fortaeller::Fortaeller> f, std::unique_ptr<Spil> spil);

}  // namespace forside
