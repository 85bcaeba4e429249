// How the game scales with the size of its world: loading a square grid of rooms, the way from
// one corner to a person in the far corner, and keeping and reading back a whole game, for
// growing grids. Time per room should stay flat; the reported complexity says how it grows, and
// loading the same grid is the baseline the saves are compared with.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "Spiller.h"
#include "Verden.h"
#include "gem/Spilstand.h"

namespace {

const std::filesystem::path kRod = std::filesystem::temp_directory_path() / "ruvovud-bench";

// A side x side grid of rooms with two-way exits; heaven first, the start room in a corner, a
// person in the opposite corner.
std::filesystem::path skrivGitter(int side) {
  const std::filesystem::path mappe = kRod / std::to_string(side);
  if (std::filesystem::exists(mappe / "npc.csv")) return mappe;
  std::filesystem::create_directories(mappe);
  auto id = [side](int x, int y) { return 1 + y * side + x; };
  std::ofstream verden(mappe / "verden.csv", std::ios::binary);
  verden << "3000;Himlen;Lyst.;0;0;0;0;0;" << id(0, 0) << ";1;\n";
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      verden << id(x, y) << ";Rum;Et rum.;" << (y > 0 ? id(x, y - 1) : 0) << ";"
             << (x + 1 < side ? id(x + 1, y) : 0) << ";" << (y + 1 < side ? id(x, y + 1) : 0) << ";"
             << (x > 0 ? id(x - 1, y) : 0) << ";0;0;0;\n";
    }
  }
  std::ofstream(mappe / "monster.csv", std::ios::binary) << "1;Rotte;10;0;1;0;20;1;0;0;5;1;2;0;\n";
  std::ofstream(mappe / "npc.csv", std::ios::binary)
      << "Ole;" << id(side - 1, side - 1) << ";1;" << id(side - 1, side - 1) << ";a;b;c;d;10;\n";
  for (const char* tom : {"ting-armor.csv", "ting-vaaben.csv", "ting.csv", "mlink.csv", "vLink.csv",
                          "rLink.csv", "sLink.csv", "ting-skjold.csv"}) {
    std::ofstream(mappe / tom, std::ios::binary);
  }
  return mappe;
}

// The game writes its progress to standard output; the benchmarks keep it out of the way.
class Stille {
 public:
  Stille() : gammel_(std::cout.rdbuf(buffer_.rdbuf())) {}
  ~Stille() { std::cout.rdbuf(gammel_); }
  Stille(const Stille&) = delete;
  Stille& operator=(const Stille&) = delete;
  void toem() { buffer_.str({}); }

 private:
  std::ostringstream buffer_;
  std::streambuf* gammel_;
};

void IndlaesVerden(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  const std::filesystem::path mappe = skrivGitter(side);
  Stille stille;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Verden::fraMappe(mappe.string()));
    stille.toem();
  }
  state.SetComplexityN(static_cast<benchmark::IterationCount>(side) * side);
}

void FindFjernPerson(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  Stille stille;
  const std::unique_ptr<Verden> verden = Verden::fraMappe(skrivGitter(side).string());
  Felt* start = verden->startFelt();
  for (auto _ : state) {
    benchmark::DoNotOptimize(start->find("Ole"));
    stille.toem();
  }
  state.SetComplexityN(static_cast<benchmark::IterationCount>(side) * side);
}

// The text of a whole game on the grid, as "gem" writes it.
void GemSpil(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  Stille stille;
  const std::unique_ptr<Verden> verden = Verden::fraMappe(skrivGitter(side).string());
  const Spiller spiller("Ole", 1, 20, 1, 10, "");
  for (auto _ : state) {
    benchmark::DoNotOptimize(gem::skriv(gem::tagStand(*verden, spiller, true), *verden, "x"));
  }
  state.SetComplexityN(static_cast<benchmark::IterationCount>(side) * side);
}

// That text read and checked, as "hent" reads it.
void HentSpil(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  Stille stille;
  const std::unique_ptr<Verden> verden = Verden::fraMappe(skrivGitter(side).string());
  const Spiller spiller("Ole", 1, 20, 1, 10, "");
  const std::string tekst = gem::skriv(gem::tagStand(*verden, spiller, true), *verden, "x");
  for (auto _ : state) benchmark::DoNotOptimize(gem::laes(tekst, *verden, "x"));
  state.SetComplexityN(static_cast<benchmark::IterationCount>(side) * side);
}

}  // namespace

BENCHMARK(IndlaesVerden)
    ->RangeMultiplier(4)
    ->Range(16, 256)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(FindFjernPerson)
    ->RangeMultiplier(4)
    ->Range(16, 256)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

BENCHMARK(GemSpil)->RangeMultiplier(4)->Range(16, 256)->Complexity()->Unit(benchmark::kMillisecond);
BENCHMARK(HentSpil)->RangeMultiplier(4)->Range(16, 256)->Complexity()->Unit(
    benchmark::kMillisecond);

BENCHMARK_MAIN();
