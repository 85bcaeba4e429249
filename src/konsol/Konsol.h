#pragma once

#include <string>

// The console layer: everything the game needs from the terminal, in one place. When standard
// input or output is not a terminal (a script, a pipe, a test), the layer stays out of the way:
// it clears nothing, pauses for nothing and converts no bytes.
namespace konsol {

// Detects the terminals and, on a UTF-8 terminal, converts the game's Latin-1 bytes on their way
// out and the player's typing on its way in. Call once, before the first output.
void forbered();

// Clears the screen and homes the cursor when standard output is a terminal.
void ryd();

// Asks the player to press a key and waits for it when standard input is a terminal.
void pause();

// Reads one line typed by the player, without its line end (a carriage return before it is
// dropped too, so a script written on Windows reads the same). False at the end of input.
bool laesLinje(std::string& linje);

// Makes the layer act as if neither standard input nor output were a terminal.
void antagIngenTerminal();

}  // namespace konsol
