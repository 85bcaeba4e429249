#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Konsol.h"
#include "KunForsider.h"

// Line editing and a history of earlier commands for a player at a terminal, where the system
// offers them; elsewhere lines are read plainly.
namespace konsol::redigering {

// True when the game was built with line editing.
bool findes();

// The line editor of one console, at the process's terminal, with its history; made at the first
// line the player edits and ended with its console.
class Redigering {
 public:
  // `utf8`: the terminal sends UTF-8. `tegnSkaermenIgen` draws the window anew after it changed
  // its size and gives what the cursor's row then shows before the line (Konsol::tegnSkaermenIgen).
  Redigering(bool utf8, std::function<std::optional<std::string>()> tegnSkaermenIgen);
  ~Redigering();
  Redigering(const Redigering&) = delete;
  Redigering& operator=(const Redigering&) = delete;

  // Reads one line at the terminal with editing. `prompt` is the text the cursor's row shows,
  // which the editor draws again; a command (`art`) can be called back later, in this game and in
  // the next. The line begins with `forud` (Latin-1), typed at a pause before it, which the player
  // can edit as if typed here. With `slugTomEnter`, an Enter that is the first key, on the empty
  // line, ends nothing: it belongs to the pause before. Typing comes back as Latin-1. False at the
  // end of input (Ctrl-D on an empty line) and when a signal ended the read.
  bool laes(const std::string& prompt, Linjeart art, const std::string& forud, bool slugTomEnter,
            std::string& linje);

  struct Editor;

 private:
  std::unique_ptr<Editor> editor_;
};

}  // namespace konsol::redigering
