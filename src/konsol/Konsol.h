#pragma once

#include <string>
#include <string_view>

#include "KunForsider.h"
#include "fortaeller/Linjeart.h"

// The console layer: everything the game needs from the terminal, in one place. When standard
// input or output is not a terminal (a script, a pipe, a test), the layer stays out of the way:
// it clears nothing, pauses for nothing, lays nothing out and converts no bytes.
namespace konsol {

// The console reads the lines the narrator asks for, of the kinds the narrator names.
using fortaeller::Linjeart;

// Detects the terminals and catches the signals that end the game. On a terminal, what the game
// writes is laid out for the window as on the 80-column console it was written for, and on a
// UTF-8 terminal the game's Latin-1 bytes are converted on their way out and the player's typing
// on its way in. Call once, before the first output.
void forbered();

// Clears the screen and homes the cursor when standard output is a terminal.
void ryd();

// At a terminal, ends the row the cursor stands on unless nothing is written on it yet, so that
// what follows begins a row of its own.
void begyndRaekke();
// True when nothing stands on the cursor's row of the game's window (or there is no window).
bool raekkeErTom();

// At a terminal that pages what the game writes, the next `raekker` rows belong together (a list
// and its question): when fewer rows are left before the request for a key, the request comes
// now, so that no pause splits them.
void holdSammen(int raekker);

// Asks the player to press a key and waits for it when standard input is a terminal.
void pause();
// What pause() asks.
inline constexpr std::string_view kTrykEnTast =
    "Tryk p\xe5 en vilk\xe5rlig tast for at forts\xe6tte . . . ";

// Reads one line typed by the player, without its line end (a carriage return before it is
// dropped too, so a script written on Windows reads the same). False at the end of input. At a
// terminal the line can be edited, and Ctrl-D on an empty line ends only this read.
bool laesLinje(std::string& linje, Linjeart art = Linjeart::svar);

// For a front-end that edits the player's line itself, as the page does: what stands before the
// cursor on its row once all that was written has reached the window (Latin-1), and then the line
// the player typed, given back so that the layer lays out what follows as after a read line (its
// carriage return dropped here).
std::string foranLinjen();
void linjeTastet(std::string& linje);

// Writes `linje` and a line end to standard error. Where standard error shows in the game's
// window it is laid out as the game's text, on a row of its own, so it breaks between words;
// elsewhere it is written as it is.
void skrivFejl(const std::string& linje);

// True when the player sits at a terminal: standard input and output are both one.
bool erTerminal();

// Makes the layer act as if neither standard input nor output were a terminal.
void antagIngenTerminal();

// The signal (SIGINT, SIGTERM or SIGHUP) that asked the game to end, or 0. Once one has come,
// every read reports the end of input and no pause waits, so the game ends by its usual path.
int modtagetSignal();

// True when the player can end the game with no signal or end of input reaching it, so that what
// must outlive the game has to be kept as it goes: in a browser, whose tab can simply be closed.
bool kanLukkesUdenVarsel();

// Call when the game is over: writes what is left, gives the terminal back its modes and, when a
// signal asked the game to end, ends the process as that signal does (it then does not return).
// When the game's window closes with it, the player is first asked to press a key, so that the
// last words can be read.
void afslut();

}  // namespace konsol
