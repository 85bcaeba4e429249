#pragma once

#include <memory>

#include "fortaeller/Fortaeller.h"

namespace konsol {
class Konsol;
}

namespace fortaeller {

// The narrator the game itself plays through, chosen when the program is linked: at a terminal
// the terminal's, in the browser one that also hands the page each piece with its kind; both tell
// through `konsol`, which outlives the narrator.
std::unique_ptr<Fortaeller> spilletsFortaeller(konsol::Konsol& konsol);

}  // namespace fortaeller
