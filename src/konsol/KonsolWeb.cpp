#include <emscripten.h>

#include <cstdlib>

#include "KonsolPlatform.h"
#include "Udbakke.h"

// In the browser the game runs under its host (web/spil/vaert.js): output reaches it through the
// outbox (Udbakke.h), in order with the pauses, which the host keeps; the game never waits. There
// are no signals and no terminal modes to give back.

namespace konsol::platform {

bool indErTerminal() {
  return true;
}

bool udErTerminal() {
  return true;
}

// The page shows standard error with the rest of the game's text (web/spil/forbindelse.js).
bool fejlErTerminal() {
  return true;
}

// The page takes the console's bytes as Latin-1, as it takes the game's pieces, so that a piece's
// bytes are its text and cross once.
bool terminalBrugerUtf8() {
  return false;
}

void rydSkaerm(std::ostream& ud) {
  ud << "\x1b[2J\x1b[H" << std::flush;
}

void sletRaekke(std::ostream& ud) {
  ud << "\r\x1b[K" << std::flush;
}

// The page keeps what is typed at a pause itself, and holds back what the game writes after this
// until the player has pressed a key.
std::string ventPaaTast(std::string_view) {
  udbakke::ventPaaTast();
  return {};
}

int vinduesBredde() {
  return udbakke::kolonner();
}

// The rows to page at, 0 for never: the page knows whether its view scrolls by itself.
int vinduesHoejde() {
  return udbakke::raekker();
}

void installerSignaler() {}

int modtagetSignal() {
  return 0;
}

void genopretTerminal() {}

void afslutMedSignal(int signal) {
  std::_Exit(128 + signal);
}

// A closed tab or window ends the page, and the game with it, without a word.
bool kanLukkesUdenVarsel() {
  return true;
}

// The terminal or the page outlives the game.
bool vinduetLukkesMedSpillet() {
  return false;
}

}  // namespace konsol::platform
