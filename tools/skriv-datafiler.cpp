// Writes the page's list of a world's files (web/verden/datafiler.mjs) from the format table the
// game reads, so the page names the same files in the same order:
//
//   ruvovud-skriv-datafiler > web/verden/datafiler.mjs
//
// The tests hold the module in the repository to what this writes.

#include <iostream>
#include <string>
#include <string_view>

#include "Dataformater.h"
#include "Indledning.h"

namespace {

// A file name as a JavaScript string; the names are plain ASCII without quotes.
std::string jsTekst(std::string_view navn) {
  return "'" + std::string(navn) + "'";
}

}  // namespace

int main() {
  std::cout << "// Written by ruvovud-skriv-datafiler (tools/skriv-datafiler.cpp) from the game's\n"
               "// format table; do not edit.\n\n"
               "// The data files, in the order the game reads them, and the world's own "
               "opening.\n"
               "export const DATAFILER = Object.freeze([\n";
  for (const datafiler::Filformat& f : datafiler::filformater()) {
    std::cout << "  " << jsTekst(f.navn) << ",\n";
  }
  std::cout << "]);\nexport const INDLEDNING = " << jsTekst(indledning::kFilnavn) << ";\n";
  return std::cout.good() ? 0 : 1;
}
