// The game's own SHA-256 over files, printed as sha256sum prints it, so that the two can be timed
// side by side on the same bytes. Read in blocks, as sha256sum reads. With --portabel first, the
// plain C++ routine, as on a processor without SHA instructions.

#include <array>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include "gem/Sha256.h"

int main(int argc, char** argv) {
  std::array<char, 1 << 16> blok;
  const bool portabel = argc > 1 && std::string(argv[1]) == "--portabel";
  for (int i = portabel ? 2 : 1; i < argc; ++i) {
    std::ifstream fil(argv[i], std::ios::binary);
    gem::Sha256 s(portabel ? gem::Sha256::Maade::portabel : gem::Sha256::Maade::hurtigst);
    while (fil.read(blok.data(), blok.size()) || fil.gcount() > 0) {
      s.tilfoej(std::string_view(blok.data(), static_cast<std::size_t>(fil.gcount())));
    }
    std::cout << s.hex() << "  " << argv[i] << "\n";
  }
  return 0;
}
