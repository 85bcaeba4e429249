/*
 * Makes the game's narrator a Terminal on the given console.
 */
#include "Terminal.h"
#include "forsider/SpilletsFortaeller.h"

namespace fortaeller {

std::unique_ptr<Fortaeller> spilletsFortaeller(konsol::Konsol& konsol) {
  return std::make_unique<Terminal>(konsol);
}

}  // namespace fortaeller
