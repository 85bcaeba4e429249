#pragma once

#include <string_view>
#include <vector>

#include "KunForsider.h"

namespace konsol {

// Splits what the game writes to a window into screenfuls, so that nothing scrolls away unread:
// once a window's height less one of rows has been written since the player last read the screen,
// the rest waits for a key, as the [MORE] of terminal story interpreters does. Every piece after
// the first begins a row, so the request for the key has a row of its own.
class Sidedeler {
 public:
  // The pieces of `raekker` (laid out rows) to show one after another, a key awaited before each
  // but the first. A window of `hoejde` rows below 3 (0: unknown) is never split.
  std::vector<std::string_view> del(std::string_view raekker, int hoejde);
  // The player has read all that is shown: a typed line, a key pause or a cleared screen.
  void laest() { raekker_ = 0; }
  // True when `antal` rows that belong together (a list and its question) must wait for the next
  // screenful of a window `hoejde` rows high: fewer are left before the request for a key, and
  // all of them fit on a screenful.
  bool venterFoer(int antal, int hoejde) const;

 private:
  int raekker_ = 0;
};

}  // namespace konsol
