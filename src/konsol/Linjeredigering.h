#pragma once

#include <optional>
#include <string>

#include "Konsol.h"
#include "KunForsider.h"

// Line editing and a history of earlier commands for a player at a terminal, where the system
// offers them; elsewhere lines are read plainly.
namespace konsol::redigering {

// True when the game was built with line editing.
bool findes();

// Reads one line at the terminal with editing. `prompt` is the text the cursor's row shows, which
// the editor draws again; a command (`art`) can be called back later, in this game and in the
// next. The line begins with `forud` (Latin-1), typed at a pause before it, which the player can
// edit as if typed here. Typing comes back as Latin-1. False at the end of input (Ctrl-D on an
// empty line) and when a signal ended the read.
bool laes(const std::string& prompt, Linjeart art, const std::string& forud, std::string& linje);

}  // namespace konsol::redigering

namespace konsol {

// For the line editor, after the window changed its size: clears the window and draws what the
// game showed in it anew for its new size, up to the cursor's row, whose start the cursor then
// stands at, and returns what that row now shows before the line (Latin-1): the prompt, as it now
// breaks. Nothing when the game's output is no window.
std::optional<std::string> tegnSkaermenIgen();

}  // namespace konsol
