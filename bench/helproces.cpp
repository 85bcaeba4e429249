// The whole process at scale: the game started, its world loaded, the first prompt shown, "slut"
// typed and the process ended, on grid worlds of 10^3 to 10^6 rooms and on the shipped world,
// beside the baseline of reading and cutting the same files as a process of its own, run in turn
// in the same run. Also the same start and quit with a "gem" and with a "hent" between them.
// Each process is measured by the system's own account of it (CPU time and peak resident memory
// of that child); the table gives medians and their ratios.
//
//   ruvovud-helproces [--gentagelser N] [ROOMS ...]     (the grids with that many rooms; all by
//                                                        default, the shipped world always)

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Gitter.h"

extern char** environ;

namespace {

const std::string kSpil = RUVOVUD_SPIL;
const std::string kLaesOgKlip = RUVOVUD_LAESOGKLIP;
const std::string kVerdensRod = RUVOVUD_VERDENSROD;

struct Maaling {
  double cpuSekunder;
  double peakMiB;
};

double sekunder(const timeval& t) {
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
}

// Runs `argv` with `ind` on standard input and `miljoe` added to the environment, its output
// thrown away, and measures it alone.
Maaling koer(const std::vector<std::string>& argv, const std::filesystem::path& ind,
             const std::vector<std::string>& miljoe) {
  std::vector<char*> a;
  for (const std::string& s : argv) a.push_back(const_cast<char*>(s.c_str()));
  a.push_back(nullptr);
  std::vector<char*> m;
  for (char** e = environ; *e != nullptr; ++e) m.push_back(*e);
  for (const std::string& s : miljoe) m.push_back(const_cast<char*>(s.c_str()));
  m.push_back(nullptr);
  posix_spawn_file_actions_t handlinger;
  posix_spawn_file_actions_init(&handlinger);
  posix_spawn_file_actions_addopen(&handlinger, 0, ind.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&handlinger, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&handlinger, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int fejl = posix_spawn(&pid, a[0], &handlinger, nullptr, a.data(), m.data());
  posix_spawn_file_actions_destroy(&handlinger);
  if (fejl != 0) throw std::runtime_error(argv[0] + ": " + std::strerror(fejl));
  int status = 0;
  rusage brug{};
  if (wait4(pid, &status, 0, &brug) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    throw std::runtime_error(argv[0] + " endte ikke som ventet");
  }
  return {sekunder(brug.ru_utime) + sekunder(brug.ru_stime),
          static_cast<double>(brug.ru_maxrss) / 1024.0};
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// One command's measurements over the repetitions, in the order they were taken.
struct Raekke {
  std::vector<Maaling> maalinger;
  double ms() const {
    return median(hver([](const Maaling& m) { return m.cpuSekunder; })) * 1000;
  }
  double mib() const {
    return median(hver([](const Maaling& m) { return m.peakMiB; }));
  }
  // The median of the ratios run by run to `grund`, taken in turn with this one: a drift in the
  // machine's speed moves both sides of each ratio alike.
  double cpuForhold(const Raekke& grund) const {
    return median(forhold(grund, [](const Maaling& m) { return m.cpuSekunder; }));
  }
  double peakForhold(const Raekke& grund) const {
    return median(forhold(grund, [](const Maaling& m) { return m.peakMiB; }));
  }
  // The median run by run of what this one costs beyond `grund`, as a share of `grund`.
  double merForhold(const Raekke& grund) const {
    std::vector<double> f = forhold(grund, [](const Maaling& m) { return m.cpuSekunder; });
    for (double& x : f) x -= 1;
    return median(f);
  }

 private:
  template <typename Vaerdi>
  std::vector<double> hver(Vaerdi vaerdi) const {
    std::vector<double> v;
    for (const Maaling& m : maalinger) v.push_back(vaerdi(m));
    return v;
  }
  template <typename Vaerdi>
  std::vector<double> forhold(const Raekke& grund, Vaerdi vaerdi) const {
    std::vector<double> v;
    for (std::size_t i = 0; i < maalinger.size(); ++i) {
      v.push_back(vaerdi(maalinger[i]) / vaerdi(grund.maalinger[i]));
    }
    return v;
  }
};

std::string tal(double v, int decimaler) {
  std::ostringstream ud;
  ud << std::fixed << std::setprecision(decimaler) << v;
  return ud.str();
}

std::filesystem::path skrivInd(const std::filesystem::path& mappe, const std::string& navn,
                               const std::string& tekst) {
  const std::filesystem::path sti = mappe / navn;
  std::ofstream(sti, std::ios::binary) << tekst;
  return sti;
}

// The rooms of the world in `rod`: the lines of its world file.
long antalRum(const std::filesystem::path& rod) {
  const std::string tekst = gitter::laesFil(rod / "dat" / "verden.csv");
  return static_cast<long>(std::count(tekst.begin(), tekst.end(), '\n'));
}

// One line of the table: the world in `rod` (the folder over dat/), measured `gentagelser` times.
void maal(const std::string& navn, const std::filesystem::path& rod, int gentagelser, long rum) {
  const std::filesystem::path tmp =
      std::filesystem::temp_directory_path() / ("ruvovud-helproces-" + std::to_string(getpid()));
  std::filesystem::remove_all(tmp);
  std::filesystem::create_directories(tmp / "gemmer");
  const std::vector<std::string> miljoe = {"RUVOVUD_GEMMER=" + (tmp / "gemmer").string(),
                                           "RUVOVUD_SEED=1"};
  const std::vector<std::string> spil = {kSpil, "--verden", rod.string()};
  const auto slut = skrivInd(tmp, "slut", "Ole\nslut\n");
  const auto gem = skrivInd(tmp, "gem", "Ole\ngem\nslut\n");
  const auto hent = skrivInd(tmp, "hent", "Ole\nhent\nslut\n");
  Raekke laes, start, medGem, medHent;
  koer(spil, gem, miljoe);
  for (int i = 0; i < gentagelser; ++i) {
    laes.maalinger.push_back(koer({kLaesOgKlip, rod.string()}, slut, miljoe));
    start.maalinger.push_back(koer(spil, slut, miljoe));
    medGem.maalinger.push_back(koer(spil, gem, miljoe));
    medHent.maalinger.push_back(koer(spil, hent, miljoe));
  }
  const double gemBytes = static_cast<double>(std::filesystem::file_size(tmp / "gemmer/spil.gem"));
  std::filesystem::remove_all(tmp);
  std::cout << "| " << navn << " | " << tal(laes.ms(), 0) << " | " << tal(start.ms(), 0) << " | "
            << tal(start.cpuForhold(laes), 2) << " | " << tal(laes.mib(), 1) << " | "
            << tal(start.mib(), 1) << " | " << tal(start.peakForhold(laes), 2) << " | "
            << tal(medGem.ms() - start.ms(), 0) << " | " << tal(medGem.merForhold(start), 2)
            << " | " << tal(medHent.ms() - start.ms(), 0) << " | "
            << tal(medHent.merForhold(start), 2) << " | "
            << tal(std::max(medGem.mib(), medHent.mib()), 1) << " | "
            << tal(gemBytes / static_cast<double>(rum), 0) << " |" << std::endl;
}

}  // namespace

int main(int argc, char** argv) {
  int gentagelser = 5;
  std::vector<long> valgte;
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "--gentagelser" && i + 1 < argc) {
      gentagelser = std::max(1, std::atoi(argv[++i]));
    } else {
      valgte.push_back(std::atol(argv[i]));
    }
  }
  std::cout << "Medians of " << gentagelser
            << " runs of each whole process, taken in turn (CPU time, user + system, in ms; peak "
               "resident memory in MiB). Ratios are medians of the ratios run by run; gem and "
               "hent are what a start, that command and quit cost beyond a start and quit:\n"
            << "| world | read+cut | start+quit | ratio | read+cut peak | start+quit peak | ratio "
               "| gem | gem/start+quit | hent | hent/start+quit | peak with gem or hent | "
               "save bytes/room |\n"
            << "|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n";
  try {
    maal("shipped", kVerdensRod, gentagelser, antalRum(kVerdensRod));
    for (const gitter::Gitter& g : gitter::kGitre) {
      if (!valgte.empty() && std::find(valgte.begin(), valgte.end(), g.rum()) == valgte.end()) {
        continue;
      }
      maal(std::to_string(g.rum()), gitter::skriv(g), gentagelser, g.rum());
    }
  } catch (const std::exception& e) {
    std::cerr << "ruvovud-helproces: " << e.what() << std::endl;
    return 1;
  }
  return 0;
}
