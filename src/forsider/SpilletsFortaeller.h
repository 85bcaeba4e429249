#pragma once

#include <memory>

#include "fortaeller/Fortaeller.h"

namespace fortaeller {

// The narrator the game itself plays through, chosen when the program is linked: at a terminal
// the terminal's, in the browser one that also hands the page each piece with its kind.
std::unique_ptr<Fortaeller> spilletsFortaeller();

}  // namespace fortaeller
