#pragma once

#include "Verdensmappe.h"

namespace tjek {

// After the loader's own messages, which name no file or line, the author learns what the checker
// finds, counted as the checker counts it, and where to look, on standard error. A world without
// problems gets no word. The page's game has a version of its own that says nothing, since its
// authors check a world on the authors' page.
void henvisTilTjek(const verdensmappe::Fund& fund);

}  // namespace tjek
