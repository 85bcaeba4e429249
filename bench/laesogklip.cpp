// The baseline of the whole process: a program that reads a world's files and cuts every line
// into fields, keeping the texts and the fields as a loader that went no further would, and
// exits. The game's start and quit are measured against it.

#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "Gitter.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "brug: ruvovud-laesogklip MAPPE (mappen over dat/)\n";
    return 2;
  }
  const std::filesystem::path dat = std::filesystem::path(argv[1]) / "dat";
  std::vector<std::string> tekster;
  std::vector<std::vector<std::string_view>> felter;
  std::uint64_t sum = 0;
  for (const char* navn : gitter::kFilnavne) {
    tekster.push_back(gitter::laesFil(dat / navn));
    std::vector<std::string_view>& fil = felter.emplace_back();
    sum += gitter::klip(tekster.back(), [&fil](std::string_view felt) { fil.push_back(felt); });
  }
  std::size_t antal = 0;
  for (const auto& fil : felter) antal += fil.size();
  std::cout << antal << " felter, sum " << sum << "\n";
  return 0;
}
