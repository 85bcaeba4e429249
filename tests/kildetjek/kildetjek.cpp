// Fails, naming each place, when a C++ source in the folders given awaits in the condition of an
// if, while, for or switch, which g++ 12.2 builds wrongly (Vilkaar.h):
//
//   ruvovud-kildetjek <folder>...
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "Vilkaar.h"

namespace {

bool erKilde(const std::filesystem::path& sti) {
  return sti.extension() == ".cpp" || sti.extension() == ".h";
}

std::string indholdAf(const std::filesystem::path& sti) {
  std::ifstream fil(sti, std::ios::binary);
  return {std::istreambuf_iterator<char>(fil), std::istreambuf_iterator<char>()};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "brug: " << argv[0] << " <mappe>...\n";
    return 2;
  }
  int kilder = 0;
  int fund = 0;
  for (int i = 1; i < argc; ++i) {
    for (const auto& post : std::filesystem::recursive_directory_iterator(argv[i])) {
      if (!post.is_regular_file() || !erKilde(post.path())) continue;
      ++kilder;
      for (const int linje : kildetjek::ventendeVilkaar(indholdAf(post.path()))) {
        std::cerr << post.path().string() << ":" << linje
                  << ": a condition that awaits, which g++ 12 builds wrongly; await into a "
                     "variable first and test that\n";
        ++fund;
      }
    }
  }
  if (kilder == 0) {
    std::cerr << argv[0] << ": no sources found\n";
    return 2;
  }
  std::cout << kilder << " sources read, " << fund << " conditions that await\n";
  return fund == 0 ? 0 : 1;
}
