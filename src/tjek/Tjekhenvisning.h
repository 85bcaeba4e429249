#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "Verdensmappe.h"

namespace tjek {

// After the loader's own messages, which name no file or line, the author learns what the checker
// finds, counted as the checker counts it, and where to look, on standard error. A world without
// problems gets no word. The page's game has a version of its own that says nothing, since its
// authors check a world on the authors' page.
void henvisTilTjek(const verdensmappe::Fund& fund);

// The checker as the author can run it where the game `spil` was started: its bare name when
// `sti` (the PATH) finds the checker that came with the game, else that checker's whole path (the
// build tree keeps it in tools/, Debian's /usr/games has it in ../bin); the bare name when none
// came with it.
std::string tjekKommando(const std::filesystem::path& spil, std::string_view sti);

}  // namespace tjek
