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

}  // namespace konsol
