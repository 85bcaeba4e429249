#pragma once

namespace fortaeller {

// What a line read is. A command goes into the history the player can call back with the arrow
// keys, also in later games; the answers do not. The kind is handed on to the line editor, so a
// front-end (the page's reading view) can label the field it asks in.
enum class Linjeart {
  svar,      // any other answer
  kommando,  // the command at the game's prompt
  navn,      // the new character's name
  jaNej,     // a yes-or-no question: the rest question, going on with a kept game
};

}  // namespace fortaeller
