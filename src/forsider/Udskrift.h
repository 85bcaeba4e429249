#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Tegnsaet.h"

// The tools' own words. They are written in the source as the game's texts are, in Latin-1, and
// held and written in UTF-8, as editors, pipes and the authors' page read them; only a terminal
// that shows Latin-1 (a Latin-1 locale, the Windows console in the game's code page) gets them in
// Latin-1, so that an author always reads the Danish letters. The game's own texts are no part of
// this.
namespace udskrift {

// Our words from the source, in UTF-8.
inline std::string ord(std::string_view latin1) {
  return tegnsaet::latin1TilUtf8(latin1);
}

// Writes UTF-8 text to standard output or standard error in the encoding it is read in there.
void ud(std::string_view utf8);
void fejl(std::string_view utf8);
// As `fejl`; at a terminal broken at blanks to the window's width (80 columns when unknown) rather
// than where the terminal would cut a word or a path, each of `hele` kept on one row. Not on the
// page, whose game names no checker.
void fejlIRaekker(std::string_view utf8, const std::vector<std::string>& hele);
// The same for a message in three parts, which the page's game writes as they come without
// joining them first.
void fejlIRaekker(std::string_view foer, std::string_view midt, std::string_view efter);

// Whether standard output takes characters beyond Latin-1.
bool udTagerUtf8();

}  // namespace udskrift
