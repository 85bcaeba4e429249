#include "tjek/Tjekhenvisning.h"

namespace tjek {

// The page has no ruvovud-tjek to name, and its authors see the checker's findings on the authors'
// page as they type; the loader's own messages are the page's whole word.
void henvisTilTjek(const verdensmappe::Fund&) {}

}  // namespace tjek
