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
#include <streambuf>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "Spiller.h"
#include "Verden.h"
#include "gem/Spilstand.h"

namespace {

// Part of the cache folder's name: change it whenever the generated files change.
constexpr int kGitterUdgave = 1;
constexpr int kGentagelser = 5;

struct Gitter {
  int bredde;
  int hoejde;
  int rum() const { return bredde * hoejde; }
};

constexpr Gitter kGitre[] = {{40, 25}, {100, 100}, {250, 400}, {400, 500}, {1000, 1000}};

const std::array<const char*, 11> kFilnavne = {
    "verden.csv", "ting-armor.csv", "ting-skjold.csv", "ting-vaaben.csv", "monster.csv", "ting.csv",
    "npc.csv",    "mlink.csv",      "vLink.csv",       "rLink.csv",       "sLink.csv"};

// A grid of rooms with passages both ways, heaven first and the start room (the second line) in a
// corner, a person in the opposite corner. Every room has an item and a description; every second
// room a monster, every third a weapon and an armour, every sixth a shield. Written once per set
// of parameters and kept in the system's temporary folder.
std::filesystem::path skrivGitter(const Gitter& g) {
  const std::filesystem::path mappe = std::filesystem::temp_directory_path() /
                                      ("ruvovud-bench-v" + std::to_string(kGitterUdgave) + "-" +
                                       std::to_string(g.bredde) + "x" + std::to_string(g.hoejde));
  if (std::filesystem::exists(mappe / "faerdig")) return mappe;
  std::filesystem::create_directories(mappe);
  auto id = [&g](int x, int y) { return 1 + y * g.bredde + x; };
  auto fil = [&mappe](const char* navn) { return std::ofstream(mappe / navn, std::ios::binary); };
  {
    std::ofstream verden = fil("verden.csv");
    std::ofstream ting = fil("ting.csv");
    std::ofstream mlink = fil("mlink.csv");
    std::ofstream vlink = fil("vLink.csv");
    std::ofstream rlink = fil("rLink.csv");
    std::ofstream slink = fil("sLink.csv");
    verden << "3000;Himlen;Lyst og stille.;0;0;0;0;0;" << id(0, 0) << ";1;\n";
    for (int y = 0; y < g.hoejde; ++y) {
      for (int x = 0; x < g.bredde; ++x) {
        const int i = id(x, y);
        verden << i << ";Rum " << x << "," << y << ";En stille gang med fugtige stenvaegge og "
               << "et svagt lys fra nord.;" << (y > 0 ? id(x, y - 1) : 0) << ";"
               << (x + 1 < g.bredde ? id(x + 1, y) : 0) << ";"
               << (y + 1 < g.hoejde ? id(x, y + 1) : 0) << ";" << (x > 0 ? id(x - 1, y) : 0)
               << ";0;0;" << (i % 7 == 0 ? 1 : 0) << ";\n";
        ting << i << ";Sten;En graa sten.;" << i << ";\n";
        if (i % 2 == 0) mlink << "1;" << i << ";\n";
        if (i % 3 == 0) vlink << "1;" << i << ";\n";
        if (i % 3 == 1) rlink << "1;" << i << ";\n";
        if (i % 6 == 2) slink << "1;" << i << ";\n";
      }
    }
  }
  fil("ting-armor.csv") << "1;Brynje;2;tung;\n";
  fil("ting-skjold.csv") << "1;Skjold;1;rundt;\n";
  fil("ting-vaaben.csv") << "1;Kniv;1;4;1;0;kort;\n";
  fil("monster.csv") << "1;Rotte;7;0;0;4;19;1;0;1;10;1;4;0;\n";
  const int hjoerne = id(g.bredde - 1, g.hoejde - 1);
  fil("npc.csv") << "Ole;" << hjoerne << ";1;" << hjoerne << ";a;b;c;d;10;\n";
  fil("faerdig");
  return mappe;
}

// Standard output as a buffered stream that goes nowhere: the game's progress dots cost what
// they cost, without a terminal's speed in the figures.
class Afloeb : public std::streambuf {
 public:
  Afloeb() { setp(buffer_.data(), buffer_.data() + buffer_.size()); }

 protected:
  int_type overflow(int_type c) override {
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    return traits_type::not_eof(c);
  }

 private:
  std::array<char, 1 << 14> buffer_;
};

class Stille {
 public:
  Stille() : gammel_(std::cout.rdbuf(&afloeb_)) {}
  ~Stille() { std::cout.rdbuf(gammel_); }
  Stille(const Stille&) = delete;
  Stille& operator=(const Stille&) = delete;

 private:
  Afloeb afloeb_;
  std::streambuf* gammel_;
};

// ---- Baseline: read the eleven files whole and cut every line into fields -----------------------

std::string laesFil(const std::filesystem::path& sti) {
  std::ifstream ind(sti, std::ios::binary);
  std::string tekst;
  tekst.resize(std::filesystem::file_size(sti));
  ind.read(tekst.data(), static_cast<std::streamsize>(tekst.size()));
  return tekst;
}

// Every field read as a number and measured as text, so that nothing can be left out.
std::uint64_t klipFelter(std::string_view tekst) {
  std::uint64_t sum = 0;
  std::size_t start = 0;
  for (std::size_t i = 0; i < tekst.size(); ++i) {
    const char c = tekst[i];
    if (c != ';' && c != '\n') continue;
    int tal = 0;
    for (std::size_t j = start; j < i && tekst[j] >= '0' && tekst[j] <= '9'; ++j) {
      tal = tal * 10 + (tekst[j] - '0');
    }
    sum += static_cast<std::uint64_t>(tal) + (i - start);
    start = i + 1;
  }
  return sum;
}

void LaesOgKlip(benchmark::State& state, std::filesystem::path mappe) {
  for (auto _ : state) {
    std::uint64_t sum = 0;
    for (const char* navn : kFilnavne) sum += klipFelter(laesFil(mappe / navn));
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
  const std::string tekst = laesFil(mappe / "verden.csv");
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
  for (auto _ : state) {
    std::unique_ptr<Verden> verden = Verden::fraMappe(mappe.string());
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
  const std::size_t foer = brugtHukommelse();
  const std::unique_ptr<Verden> verden = Verden::fraMappe(mappe.string());
  bytesPrRum[g.rum()] = static_cast<double>(brugtHukommelse() - foer) / g.rum();
  for (auto _ : state) benchmark::DoNotOptimize(verden->find("Ole"));
}

// The text of a whole game on the grid, as "gem" writes it.
void GemSpil(benchmark::State& state, std::filesystem::path mappe) {
  Stille stille;
  const std::unique_ptr<Verden> verden = Verden::fraMappe(mappe.string());
  const Spiller spiller("Ole", 1, 20, 1, 10, "");
  for (auto _ : state) {
    benchmark::DoNotOptimize(gem::skriv(gem::tagStand(*verden, spiller, true), *verden, "x"));
  }
}

// That text read and checked, as "hent" reads it.
void HentSpil(benchmark::State& state, std::filesystem::path mappe) {
  Stille stille;
  const std::unique_ptr<Verden> verden = Verden::fraMappe(mappe.string());
  const Spiller spiller("Ole", 1, 20, 1, 10, "");
  const std::string tekst = gem::skriv(gem::tagStand(*verden, spiller, true), *verden, "x");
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
    const std::filesystem::path mappe = skrivGitter(g);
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
