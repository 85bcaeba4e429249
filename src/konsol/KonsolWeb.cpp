#include <emscripten.h>

#include <cstdlib>

#include "KonsolPlatform.h"

// In the browser the game runs under its host (web/spil/vaert.js): output reaches it through
// standard output, in order with the pauses, which the host keeps; the game never waits. There
// are no signals and no terminal modes to give back.

// What the game writes after this is held back until the player has pressed a key.
EM_JS(void, sidenVenterPaaTast, (), { Module.vaert.ventPaaTast(); });
EM_JS(int, sidensKolonner, (), { return Module.vaert.kolonner(); });
// The rows to page at, 0 for never: the page knows whether its view scrolls by itself.
EM_JS(int, sidensRaekker, (), { return Module.vaert.raekker(); });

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

bool terminalBrugerUtf8() {
  return true;
}

void rydSkaerm(std::ostream& ud) {
  ud << "\x1b[2J\x1b[H" << std::flush;
}

void sletRaekke(std::ostream& ud) {
  ud << "\r\x1b[K" << std::flush;
}

// The page keeps what is typed at a pause itself.
std::string ventPaaTast(std::string_view) {
  sidenVenterPaaTast();
  return {};
}

bool flereTasterVenter() {
  return false;
}

int vinduesBredde() {
  return sidensKolonner();
}

int vinduesHoejde() {
  return sidensRaekker();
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
