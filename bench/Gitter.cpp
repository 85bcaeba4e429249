#include "Gitter.h"

#include <fstream>
#include <random>
#include <string>
#include <system_error>

namespace gitter {

namespace {

// Part of the cache folder's name: change it whenever the generated files change.
constexpr int kUdgave = 3;

// Heaven's ID, which no room of the grid may take: exits to a second room with it lead to heaven.
constexpr int kHimmelId = 3000;

// The world's files, written into `mappe`.
void skrivFiler(const Gitter& g, const std::filesystem::path& mappe) {
  // Rooms are counted from 1 along the rows; a room's ID is its count, past heaven's.
  auto nummer = [&g](int x, int y) { return 1 + y * g.bredde + x; };
  auto id = [&nummer](int x, int y) {
    const int n = nummer(x, y);
    return n < kHimmelId ? n : n + 1;
  };
  auto fil = [&mappe](const char* navn) { return std::ofstream(mappe / navn, std::ios::binary); };
  {
    std::ofstream verden = fil("verden.csv");
    std::ofstream ting = fil("ting.csv");
    std::ofstream mlink = fil("mlink.csv");
    std::ofstream vlink = fil("vLink.csv");
    std::ofstream rlink = fil("rLink.csv");
    std::ofstream slink = fil("sLink.csv");
    verden << kHimmelId << ";Himlen;Lyst og stille.;0;0;0;0;0;" << id(0, 0) << ";1;\n";
    for (int y = 0; y < g.hoejde; ++y) {
      for (int x = 0; x < g.bredde; ++x) {
        const int i = id(x, y);
        const int n = nummer(x, y);
        verden << i << ";Rum " << x << "," << y << ";En stille gang med fugtige stenvaegge og "
               << "et svagt lys fra nord.;" << (y > 0 ? id(x, y - 1) : 0) << ";"
               << (x + 1 < g.bredde ? id(x + 1, y) : 0) << ";"
               << (y + 1 < g.hoejde ? id(x, y + 1) : 0) << ";" << (x > 0 ? id(x - 1, y) : 0)
               << ";0;0;" << (n % 7 == 0 ? 1 : 0) << ";\n";
        ting << i << ";Sten;En graa sten.;" << i << ";\n";
        if (n % 2 == 0) mlink << "1;" << i << ";\n";
        if (n % 3 == 0) vlink << "1;" << i << ";\n";
        if (n % 3 == 1) rlink << "1;" << i << ";\n";
        if (n % 6 == 2) slink << "1;" << i << ";\n";
      }
    }
  }
  fil("ting-armor.csv") << "1;Brynje;2;tung;\n";
  fil("ting-skjold.csv") << "1;Skjold;1;rundt;\n";
  fil("ting-vaaben.csv") << "1;Kniv;1;4;1;0;kort;\n";
  fil("monster.csv") << "1;Rotte;7;0;0;4;19;1;0;1;10;1;4;0;\n";
  fil("level.csv") << "0;0;0;0;\n100;0;0;0;\n250;1;3;10;\n500;1;3;10;\n";
  const int hjoerne = id(g.bredde - 1, g.hoejde - 1);
  fil("npc.csv") << "Ole;" << hjoerne << ";1;" << hjoerne << ";a;b;c;d;10;\n";
}

// A new folder beside `rod` that no other process writes in.
std::filesystem::path egenMappe(const std::filesystem::path& rod) {
  std::random_device tilfaeldig;
  for (;;) {
    std::filesystem::path mappe = rod;
    mappe += ".ny-" + std::to_string(tilfaeldig());
    if (std::filesystem::create_directory(mappe)) return mappe;
  }
}

}  // namespace

std::filesystem::path skriv(const Gitter& g) {
  const std::filesystem::path rod = std::filesystem::temp_directory_path() /
                                    ("ruvovud-bench-v" + std::to_string(kUdgave) + "-" +
                                     std::to_string(g.bredde) + "x" + std::to_string(g.hoejde));
  if (std::filesystem::exists(rod / "faerdig")) return rod;
  // Benchmarks and scripts run side by side ask for the same world: each writes its own copy and
  // moves it into place whole, so that none reads a world another is still writing.
  const std::filesystem::path ny = egenMappe(rod);
  std::filesystem::create_directory(ny / "dat");
  skrivFiler(g, ny / "dat");
  std::ofstream(ny / "faerdig");
  std::error_code fejl;
  std::filesystem::rename(ny, rod, fejl);
  if (fejl) {
    // The first to finish keeps its copy; a folder left by anything else is not taken for one.
    std::filesystem::remove_all(ny);
    if (!std::filesystem::exists(rod / "faerdig")) {
      throw std::filesystem::filesystem_error("the grid world cannot be moved into place", ny, rod,
                                              fejl);
    }
  }
  return rod;
}

std::string laesFil(const std::filesystem::path& sti) {
  std::ifstream ind(sti, std::ios::binary);
  std::string tekst;
  tekst.resize(std::filesystem::file_size(sti));
  ind.read(tekst.data(), static_cast<std::streamsize>(tekst.size()));
  return tekst;
}

}  // namespace gitter
