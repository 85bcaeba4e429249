#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

// Grid worlds of every size for the benchmarks, and the baseline every one of them is measured
// against: reading a world's files and cutting them into fields.
namespace gitter {

struct Gitter {
  int bredde;
  int hoejde;
  int rum() const { return bredde * hoejde; }
};

inline constexpr Gitter kGitre[] = {{40, 25}, {100, 100}, {250, 400}, {400, 500}, {1000, 1000}};

// The eleven data files and the level table, in the order the game reads them.
inline constexpr std::array<const char*, 12> kFilnavne = {
    "verden.csv",  "ting-armor.csv", "ting-skjold.csv", "ting-vaaben.csv",
    "monster.csv", "ting.csv",       "npc.csv",         "mlink.csv",
    "vLink.csv",   "rLink.csv",      "sLink.csv",       "level.csv"};

// A grid of rooms with passages both ways, heaven first and the start room (the second line) in a
// corner, a person in the opposite corner. Every room has an item and a description; every second
// room a monster, every third a weapon and an armour, every sixth a shield. Written once per set
// of parameters into the system's temporary folder; returns the folder that holds dat/.
std::filesystem::path skriv(const Gitter& g);

// The whole file at `sti`.
std::string laesFil(const std::filesystem::path& sti);

// Hands every field of `tekst` (parted by ';' and line ends) to `felt`, and returns the sum of
// every field read as a number plus its length, so that nothing can be left out.
template <typename Felt>
std::uint64_t klip(std::string_view tekst, Felt felt) {
  std::uint64_t sum = 0;
  std::size_t start = 0;
  for (std::size_t i = 0; i < tekst.size(); ++i) {
    const char c = tekst[i];
    if (c != ';' && c != '\n') continue;
    int tal = 0;
    for (std::size_t j = start; j < i && tekst[j] >= '0' && tekst[j] <= '9'; ++j) {
      tal = tal * 10 + (tekst[j] - '0');
    }
    felt(tekst.substr(start, i - start));
    sum += static_cast<std::uint64_t>(tal) + (i - start);
    start = i + 1;
  }
  return sum;
}

}  // namespace gitter
