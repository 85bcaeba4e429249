#pragma once

#include <string>
#include <string_view>

#include "KunForsider.h"

namespace konsol {

// A box drawn with '*' for the 80-column console, fitted to a narrower window so that it stays a
// box: a framed row ("* text    *") is drawn as wide as the window, its text wrapped inside the
// frame when it does not fit; a border with a title ("**** hjaelp ****") is drawn as wide as the
// window with its title in the middle. `raekke` is one row without its line end; what comes back
// is one row or more, each ended by a line end. Any other row, and every row of a window too
// narrow for a frame, comes back as it is.
std::string iRamme(std::string_view raekke, int bredde);

// A box's row in its parts, which put together again are the row: a frame alone (stars only), a
// border with its title between its stars, or text between two drawn sides ("* " and " *", its
// blanks before the closing frame with it) or without them (the information box's pairs). The
// parts a row lacks are empty.
struct Boksraekke {
  std::string_view ramme{};
  std::string_view venstre{};
  std::string_view titel{};
  std::string_view indhold{};
  std::string_view hoejre{};
};
Boksraekke iDele(std::string_view raekke);

}  // namespace konsol
