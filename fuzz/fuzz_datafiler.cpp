// Loads a world whose eleven data files come from the fuzzer: the input is cut at every byte 0xFF
// into the files, in reading order. Loading must never crash, whatever the files hold.

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "Verden.h"

namespace {

const std::filesystem::path kMappe = std::filesystem::temp_directory_path() / "ruvovud-fuzz-data";
constexpr std::array<const char*, 11> kFiler = {
    "verden.csv", "ting-armor.csv", "ting-skjold.csv", "ting-vaaben.csv", "monster.csv", "ting.csv",
    "npc.csv",    "mlink.csv",      "vLink.csv",       "rLink.csv",       "sLink.csv"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::filesystem::create_directories(kMappe);
  const std::string input(reinterpret_cast<const char*>(data), size);
  std::size_t start = 0;
  for (const char* fil : kFiler) {
    const std::size_t slut = std::min(input.find('\xff', start), input.size());
    std::ofstream(kMappe / fil, std::ios::binary) << input.substr(start, slut - start);
    start = std::min(slut + 1, input.size());
  }
  std::ostringstream ud;
  std::streambuf* gammel = std::cout.rdbuf(ud.rdbuf());
  { const auto verden = Verden::fraMappe(kMappe.string()); }
  std::cout.rdbuf(gammel);
  return 0;
}
