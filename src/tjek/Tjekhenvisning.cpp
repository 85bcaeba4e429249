#include "Tjekhenvisning.h"

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "Terning.h"
#include "Verdenstjek.h"

namespace tjek {

namespace {

// The checker builds the world once more, and building a world rolls the die; the player's game
// must roll on as the same seed rolls where no hint is given: in a pipe and on the page.
class TerningenUroert {
 public:
  TerningenUroert() : tilstand_(Terning::gemTilstand()) {}
  ~TerningenUroert() { Terning::genopretTilstand(tilstand_); }
  TerningenUroert(const TerningenUroert&) = delete;
  TerningenUroert& operator=(const TerningenUroert&) = delete;

 private:
  std::string tilstand_;
};

Resultat tjekUdenAtRoereTerningen(const std::filesystem::path& mappe) {
  const TerningenUroert uroert;
  return tjekMappe(mappe);
}

}  // namespace

void henvisTilTjek(const verdensmappe::Fund& fund) {
  const std::filesystem::path mappe = fund.datMappe.parent_path();
  const Resultat resultat = tjekUdenAtRoereTerningen(mappe.empty() ? "." : mappe);
  const std::vector<std::string> linjer = henvisning(
      resultat, fund.datMappe.string() + "/",
      "ruvovud-tjek" + (mappe.empty() ? std::string() : " --verden \"" + mappe.string() + "\""));
  std::cout << std::flush;
  for (const std::string& linje : linjer) std::cerr << "ruvovud: " << linje << "\n";
  std::cerr << std::flush;
}

}  // namespace tjek
