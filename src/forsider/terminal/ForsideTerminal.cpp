#include <optional>
#include <utility>

#include "Konsol.h"
#include "Terminal.h"
#include "forsider/Forside.h"

namespace forside {

namespace {

// The world outlives the game: the system takes it back with the process, since taking a large
// world down object by object first would cost a sixth of starting and quitting. Held here it is
// still reachable at exit, so a leak checker does not count it as lost. Volatile, because the
// store is never read back and an optimiser would otherwise drop it, and the world with it.
const Verden* volatile efterladtVerden = nullptr;

}  // namespace

int spilTilEnde(std::unique_ptr<konsol::Konsol> konsol, std::unique_ptr<fortaeller::Fortaeller> f,
                std::unique_ptr<Spil> spil) {
  while (const std::optional<fortaeller::Linjeart> art = spil->venterPaa()) {
    spil->giv(fortaeller::Terminal::linjeFraSpilleren(*konsol, *art));
  }
  konsol->afslut();
  efterladtVerden = spil->efterladVerden();
  // The game lets go of its narrator as it goes, so it goes first.
  spil.reset();
  f.reset();
  return 0;
}

}  // namespace forside
