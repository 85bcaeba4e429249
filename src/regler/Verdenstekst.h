#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "fortaeller/Fortaeller.h"

// A story a world may tell in a text file of its own beside its data files (the opening, the
// ending): Latin-1 or UTF-8, one line of the screen a line.
namespace verdenstekst {

// The text of `filnavn` in `datMappe`, in Latin-1; nothing when the world has no such file.
std::optional<std::string> laes(const std::filesystem::path& datMappe, const std::string& filnavn);

// Each line of `tekst` as a line of the screen, whichever line ends the file was saved with.
void skriv(fortaeller::Fortaeller& f, std::string_view tekst);

}  // namespace verdenstekst
