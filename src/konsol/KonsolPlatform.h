#pragma once

#include <ostream>

// What each operating system supplies to the console layer; one source file per system.
namespace konsol::platform {

bool indErTerminal();
bool udErTerminal();
// True when the terminal shows UTF-8 and the game's Latin-1 bytes must be converted.
bool terminalBrugerUtf8();
// Blanks the screen and homes the cursor; `ud` is the stream the game writes to.
void rydSkaerm(std::ostream& ud);
// Blocks until the player presses a key.
void ventPaaTast();

}  // namespace konsol::platform
