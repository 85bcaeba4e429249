#pragma once

#include <string>
#include <utility>

// A message exception: a failed lookup or an empty slot, carrying the text the player is shown.
// The command dispatcher catches it and tells the text. A room that holds nothing of what was
// looked for is no message: the lookup gives nullptr.
struct Besked {
  explicit Besked(std::string t) : tekst(std::move(t)) {}
  std::string tekst;
};
