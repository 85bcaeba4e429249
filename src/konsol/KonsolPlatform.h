#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "KunForsider.h"

// What each operating system supplies to the console layer; one source file per system.
namespace konsol::platform {

bool indErTerminal();
bool udErTerminal();
// True when standard error shows in the same kind of window as standard output.
bool fejlErTerminal();
// True when the terminal shows UTF-8 and the game's Latin-1 bytes must be converted.
bool terminalBrugerUtf8();
// Blanks the screen and homes the cursor; `ud` writes to the terminal unchanged.
void rydSkaerm(std::ostream& ud);
// Blanks the cursor's row and takes the cursor to its start; `ud` writes to the terminal unchanged.
void sletRaekke(std::ostream& ud);
// Blocks until the player presses a key, or until a signal to end the game has come, and returns
// the key as the terminal sent it (a character in the terminal's encoding, or a control key's
// bytes); empty when no key came. Only that key is taken: what was typed after it stays for the
// next read. When the game goes on after a stop (Ctrl-Z, then "fg"), `igen` is written again on
// the cursor's row, so that the request for the key is seen. Where the player's side holds the
// game's words back until the key instead (the page), it returns at once, with no key.
std::string ventPaaTast(std::string_view igen);
// The window's width in columns; 0 when the output is no window the game can lay text out for.
int vinduesBredde();
// The window's height in rows; 0 when unknown.
int vinduesHoejde();

// The process's terminal while a console holds it: where there are terminal modes and signals, the
// modes the console found it in, the signal handlers it replaced and the size of the window, all
// given back or forgotten when it goes. The newest one lives; the one it replaced lives again when
// it goes. `utf8` is the console's answer to terminalBrugerUtf8, which a key pause needs.
class Terminalvagt {
 public:
  explicit Terminalvagt(bool utf8);
  ~Terminalvagt();
  Terminalvagt(const Terminalvagt&) = delete;
  Terminalvagt& operator=(const Terminalvagt&) = delete;
  struct Minde;

 private:
  std::unique_ptr<Minde> minde_;
};

// Catches the signals that end the game and remembers the terminal's modes in the living
// Terminalvagt. A caught signal only makes every read report the end of input; `modtagetSignal`
// tells which came.
void installerSignaler();
int modtagetSignal();
// Gives the terminal back its modes as they were when the living Terminalvagt was made.
void genopretTerminal();
// Ends the process as the signal would have, had the game not caught it.
[[noreturn]] void afslutMedSignal(int signal);

// True when the player can end the game without a word the game hears of, as by closing a tab.
bool kanLukkesUdenVarsel();

// True when the game's window closes as soon as the game ends, taking its last words with it: a
// console window of the game's own, as a double-click opens.
bool vinduetLukkesMedSpillet();

}  // namespace konsol::platform
