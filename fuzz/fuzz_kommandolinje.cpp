// Reads a command line whose arguments come from the fuzzer, one argument per line of the input.
// The reader must never crash, and a command line it refuses must choose nothing.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "forsider/Kommandolinje.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> argumenter;
  while (!input.empty()) {
    const std::size_t slut = std::min(input.find('\n'), input.size());
    argumenter.emplace_back(input.substr(0, slut));
    input.remove_prefix(std::min(slut + 1, input.size()));
  }
  const kommandolinje::Resultat r = kommandolinje::tolk(argumenter);
  if (!r.ok() && (r.valg.hjaelp || !r.valg.verdensMappe.empty())) __builtin_trap();
  return 0;
}
