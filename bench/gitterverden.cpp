// Writes the grid world of the given size, as the benchmarks use it, and prints the folder that
// holds its dat/, so that a script can measure the game and the checker on a world of any size.
//
//   ruvovud-gitterverden BREDDE HOEJDE

#include <charconv>
#include <iostream>
#include <string_view>

#include "Gitter.h"

namespace {

// A side of the grid from 1 to 2000, or 0 when `tekst` is not one.
int side(std::string_view tekst) {
  int v = 0;
  const auto [slut, fejl] = std::from_chars(tekst.data(), tekst.data() + tekst.size(), v);
  const bool helt = fejl == std::errc() && slut == tekst.data() + tekst.size();
  return helt && v >= 1 && v <= 2000 ? v : 0;
}

}  // namespace

int main(int argc, char** argv) {
  const int bredde = argc == 3 ? side(argv[1]) : 0;
  const int hoejde = argc == 3 ? side(argv[2]) : 0;
  if (bredde == 0 || hoejde == 0) {
    std::cerr << "brug: ruvovud-gitterverden BREDDE HOEJDE (hver fra 1 til 2000)\n";
    return 2;
  }
  std::cout << gitter::skriv({bredde, hoejde}).string() << "\n";
  return 0;
}
