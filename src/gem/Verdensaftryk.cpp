/*
 * Feeds each file to the digest as name, NUL, decimal length, NUL, then bytes.
 */
#include "Verdensaftryk.h"

namespace gem {

void Verdensaftryk::tilfoej(std::string_view navn, std::string_view tekst) {
  const std::string_view nul("\0", 1);
  sha_.tilfoej(navn);
  sha_.tilfoej(nul);
  sha_.tilfoej(std::to_string(tekst.size()));
  sha_.tilfoej(nul);
  sha_.tilfoej(tekst);
}

}  // namespace gem
