#pragma once

#include <string>
#include <utility>

// A message exception: a failed lookup or an empty slot, carrying the text the player is shown.
// The command dispatcher catches it and writes the text; the text "1" stands for a room that holds
// nothing of what was looked for.
struct Besked {
  explicit Besked(std::string t) : tekst(std::move(t)) {}
  std::string tekst;
};
