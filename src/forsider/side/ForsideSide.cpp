#include <emscripten.h>

#include <cstdlib>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Konsol.h"
#include "Udbakke.h"
#include "forsider/Forside.h"

// The page plays the game long after main has returned: main leaves the game here, waiting for its
// first line, and the page's host (web/spil/forbindelse.js) gives it each line the player types.
// The game runs until it waits again and returns at once, so the page never waits inside it.

namespace {

struct Igang {
  std::unique_ptr<konsol::Konsol> konsol;
  std::unique_ptr<fortaeller::Fortaeller> fortaeller;
  std::unique_ptr<Spil> spil;
};

// The game being played, from main until the game is over and the program ends with it.
Igang* igang = nullptr;
// Where the page writes the player's line before giving it.
std::string tastet;

// Hands the page all the game told since it last waited, with the line it waits for now, in one
// go; or ends the program once the game is over, which hands over the rest as it ends.
void spoergEllerSlut() {
  if (const std::optional<fortaeller::Linjeart> art = igang->spil->venterPaa()) {
    konsol::udbakke::ventPaaLinje(fortaeller::navn(*art), igang->konsol->foranLinjen());
    konsol::udbakke::send();
    return;
  }
  igang->konsol->afslut();
  emscripten_force_exit(0);
}

}  // namespace

// Room for the player's line of `laengde` Latin-1 bytes, for the page to write into.
extern "C" EMSCRIPTEN_KEEPALIVE char* ruvovud_linjeplads(int laengde) {
  tastet.assign(static_cast<std::size_t>(laengde < 0 ? 0 : laengde), '\0');
  return tastet.data();
}

// Gives the game the line written into its room, or the end of input, with the window's size as
// the page has it now (`raekker` 0: never page). What went wrong in the game
// ends the program here, as an exception out of main does at a terminal, with its words for the
// player, rather than crossing into the page's JavaScript. Not noexcept: the program's end leaves
// through here as a JavaScript exception, which a noexcept frame would catch and abort on.
extern "C" EMSCRIPTEN_KEEPALIVE void ruvovud_giv(bool harLinje, int kolonner, int raekker) {
  konsol::udbakke::saetStoerrelse(kolonner, raekker);
  std::optional<std::string> linje;
  if (harLinje) {
    igang->konsol->linjeTastet(tastet);
    linje = std::exchange(tastet, {});
  }
  try {
    igang->spil->giv(std::move(linje));
  } catch (const std::exception& fejl) {
    igang->konsol->skrivFejl(std::string("ruvovud: ") + fejl.what());
    konsol::udbakke::send();
    std::abort();
  }
  spoergEllerSlut();
}

namespace forside {

int spilTilEnde(std::unique_ptr<konsol::Konsol> konsol, std::unique_ptr<fortaeller::Fortaeller> f,
                std::unique_ptr<Spil> spil) {
  igang = new Igang{std::move(konsol), std::move(f), std::move(spil)};
  spoergEllerSlut();
  emscripten_exit_with_live_runtime();
  return 0;
}

}  // namespace forside
