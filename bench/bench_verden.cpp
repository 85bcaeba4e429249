// How the game scales with the size of its world. Grid worlds of 10^3 to 10^6 rooms are loaded
// and searched from one corner to a person in the far corner; beside them run two baselines built
// in the same run: reading the same eleven files and cutting their fields, and a plain
// breadth-first search over the same rooms. A whole game on each grid is also kept and read back,
// with loading the same grid as their baseline. The table at the end gives the medians, the
// ratios and the time and memory per room, which stay flat when the cost grows linearly.

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "Gitter.h"
#include "Spiller.h"
#include "Verden.h"
#include "fortaeller/Manuskript.h"
#include "gem/Spilstand.h"

namespace {

constexpr int kGentagelser = 5;

using gitter::Gitter;
using gitter::kGitre;

// The game's narrator tells nothing here: the progress dots cost only the call that tells them,
// without a terminal's speed in the figures.
using fortaeller::Stille;

// ---- Baseline: read the eleven files whole and cut every line into fields -----------------------

void LaesOgKlip(benchmark::State& state, std::filesystem::path mappe) {
  for (auto _ : state) {
    std::uint64_t sum = 0;
    for (const char* navn : gitter::kFilnavne) {
      sum += gitter::klip(gitter::laesFil(mappe / navn), [](std::string_view) {});
    }
    benchmark::DoNotOptimize(sum);
  }
}

// ---- Baseline: a plain breadth-first search over the rooms by index ----------------------------

struct Naboer {
  std::vector<std::array<int, 6>> udgange;
  int start = 0;
  int maal = 0;
};

Naboer naboerFraFil(const std::filesystem::path& mappe, const Gitter& g) {
  const std::string tekst = gitter::laesFil(mappe / "verden.csv");
  std::vector<std::array<int, 7>> linjer;
  std::unordered_map<int, int> indeks;
  std::size_t start = 0;
  while (start < tekst.size()) {
    const std::size_t slut = tekst.find('\n', start);
    std::array<int, 7> felter{};
    std::size_t p = start;
    for (int f = 0; f < 9; ++f) {
      const std::size_t semi = tekst.find(';', p);
      if (f == 0) felter[0] = std::stoi(tekst.substr(p, semi - p));
      if (f >= 3) felter[f - 2] = std::stoi(tekst.substr(p, semi - p));
      p = semi + 1;
    }
    indeks.try_emplace(felter[0], static_cast<int>(linjer.size()));
    linjer.push_back(felter);
    start = slut + 1;
  }
  Naboer n;
  for (std::size_t i = 0; i < linjer.size(); ++i) {
    std::array<int, 6> u;
    for (int d = 0; d < 6; ++d) {
      const auto t = indeks.find(linjer[i][1 + d]);
      u[d] = t == indeks.end() ? static_cast<int>(i) : t->second;
    }
    n.udgange.push_back(u);
  }
  n.start = 1;
  n.maal = indeks.at(g.rum());
  return n;
}

void SimpelBfs(benchmark::State& state, std::filesystem::path mappe, Gitter g) {
  const Naboer n = naboerFraFil(mappe, g);
  std::vector<int> fra(n.udgange.size());
  std::vector<int> koe(n.udgange.size());
  for (auto _ : state) {
    std::fill(fra.begin(), fra.end(), -1);
    std::size_t hoved = 0, hale = 0;
    koe[hale++] = n.start;
    fra[n.start] = n.start;
    while (hoved < hale && fra[n.maal] < 0) {
      const int r = koe[hoved++];
      for (int t : n.udgange[r]) {
        if (fra[t] < 0) {
          fra[t] = r;
          koe[hale++] = t;
        }
      }
    }
    int skridt = 0;
    for (int r = n.maal; r != n.start; r = fra[r]) ++skridt;
    benchmark::DoNotOptimize(skridt);
  }
}

// ---- The game ----------------------------------------------------------------------------------

void Indlaes(benchmark::State& state, std::filesystem::path mappe) {
  Stille stille;
  Terningmotor terninger;
  for (auto _ : state) {
    std::unique_ptr<Verden> verden = Verden::fraMappe(stille, terninger, mappe.string());
    benchmark::DoNotOptimize(verden.get());
    // The game never gives its world back; taking it down is no part of loading.
    state.PauseTiming();
    verden.reset();
    state.ResumeTiming();
  }
}

std::size_t brugtHukommelse() {
#if defined(__GLIBC__)
  return mallinfo2().uordblks;
#else
  return 0;
#endif
}

// Bytes held per room by a loaded world, by size of the grid.
std::map<int, double> bytesPrRum;

void Find(benchmark::State& state, std::filesystem::path mappe, Gitter g) {
  Stille stille;
  Terningmotor terninger;
  const std::size_t foer = brugtHukommelse();
  const std::unique_ptr<Verden> verden = Verden::fraMappe(stille, terninger, mappe.string());
  bytesPrRum[g.rum()] = static_cast<double>(brugtHukommelse() - foer) / g.rum();
  for (auto _ : state) benchmark::DoNotOptimize(verden->find(stille, "Ole"));
}

// The text of a whole game on the grid, as "gem" writes it.
void GemSpil(benchmark::State& state, std::filesystem::path mappe) {
  Stille stille;
  Terningmotor terninger;
  const std::unique_ptr<Verden> verden = Verden::fraMappe(stille, terninger, mappe.string());
  const Spiller spiller(terninger, "Ole", 1, 20, 1, 10, "");
  for (auto _ : state) {
    benchmark::DoNotOptimize(gem::skriv(*verden, spiller, true, "x"));
  }
}

// That text read and checked, as "hent" reads it.
void HentSpil(benchmark::State& state, std::filesystem::path mappe) {
  Stille stille;
  Terningmotor terninger;
  const std::unique_ptr<Verden> verden = Verden::fraMappe(stille, terninger, mappe.string());
  const Spiller spiller(terninger, "Ole", 1, 20, 1, 10, "");
  const std::string tekst = gem::skriv(*verden, spiller, true, "x");
  for (auto _ : state) benchmark::DoNotOptimize(gem::laes(tekst, *verden, "x"));
}

// ---- The table of medians ----------------------------------------------------------------------

// The name of a measurement on grid g, as registered and reported.
std::string navn(const char* maaling, const Gitter& g) {
  return std::string(maaling).append("/").append(std::to_string(g.rum()));
}

class Medianer : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) {
      if (r.aggregate_name == "median") ms_[r.run_name.function_name] = r.GetAdjustedCPUTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }
  double ms(const char* maaling, const Gitter& g) const {
    const auto m = ms_.find(navn(maaling, g));
    return m == ms_.end() ? 0 : m->second;
  }

 private:
  std::map<std::string, double> ms_;
};

// A figure of the table, or "-" when its measurements were left out of the run.
std::string tal(double vaerdi, int decimaler) {
  if (!(vaerdi > 0) || !std::isfinite(vaerdi)) return "-";
  std::ostringstream ud;
  ud << std::fixed << std::setprecision(decimaler) << vaerdi;
  return ud.str();
}

void skrivTabel(const Medianer& m) {
  std::cout << "\nMedians of " << kGentagelser << " repetitions (CPU time, ms):\n"
            << "| rooms | read+cut | load | load/read | plain BFS | find | find/BFS | "
               "load ns/room | find ns/room | bytes/room | save | save/load | read back | "
               "read back/load |\n"
            << "|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n";
  for (const Gitter& g : kGitre) {
    const double laes = m.ms("LaesOgKlip", g), indlaes = m.ms("Indlaes", g);
    const double bfs = m.ms("SimpelBfs", g), find = m.ms("Find", g);
    const double gem = m.ms("GemSpil", g), hent = m.ms("HentSpil", g);
    if (laes + indlaes + bfs + find + gem + hent == 0) continue;
    std::cout << "| " << g.rum() << " | " << tal(laes, 3) << " | " << tal(indlaes, 3) << " | "
              << tal(indlaes / laes, 2) << " | " << tal(bfs, 3) << " | " << tal(find, 3) << " | "
              << tal(find / bfs, 2) << " | " << tal(indlaes * 1e6 / g.rum(), 0) << " | "
              << tal(find * 1e6 / g.rum(), 0) << " | " << tal(bytesPrRum[g.rum()], 0) << " | "
              << tal(gem, 3) << " | " << tal(gem / indlaes, 2) << " | " << tal(hent, 3) << " | "
              << tal(hent / indlaes, 2) << " |\n";
  }
}

}  // namespace

int main(int argc, char** argv) {
  for (const Gitter& g : kGitre) {
    const std::filesystem::path mappe = gitter::skriv(g) / "dat";
    for (auto* b : {benchmark::RegisterBenchmark(navn("LaesOgKlip", g).c_str(), LaesOgKlip, mappe),
                    benchmark::RegisterBenchmark(navn("Indlaes", g).c_str(), Indlaes, mappe),
                    benchmark::RegisterBenchmark(navn("SimpelBfs", g).c_str(), SimpelBfs, mappe, g),
                    benchmark::RegisterBenchmark(navn("Find", g).c_str(), Find, mappe, g),
                    benchmark::RegisterBenchmark(navn("GemSpil", g).c_str(), GemSpil, mappe),
                    benchmark::RegisterBenchmark(navn("HentSpil", g).c_str(), HentSpil, mappe)}) {
      b->Repetitions(kGentagelser)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
    }
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  Medianer medianer;
  benchmark::RunSpecifiedBenchmarks(&medianer);
  skrivTabel(medianer);
  benchmark::Shutdown();
  return 0;
}
