#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace udskrift {

// `tekst` (UTF-8) laid out in rows of at most `bredde` characters, broken only at blanks, so that
// no path or word is cut where a terminal would cut it: a word wider than a row stands alone on
// its row, whole. A quoted part ("...") and each of `hele` found in the text are one word, blanks
// and all, so that a command or a folder can be copied from the screen as it stands. Blanks where
// a row breaks are dropped; line ends are kept.
std::string ombrudt(std::string_view tekst, int bredde, const std::vector<std::string>& hele = {});

}  // namespace udskrift
