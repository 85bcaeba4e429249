#include "Tjekhenvisning.h"

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "Udskrift.h"
#include "Verdenstjek.h"

namespace tjek {

void henvisTilTjek(const verdensmappe::Fund& fund) {
  const std::filesystem::path mappe = fund.datMappe.parent_path();
  const Resultat resultat = tjekMappe(mappe.empty() ? "." : mappe);
  const std::vector<std::string> linjer = henvisning(
      resultat, fund.datMappe.string() + "/",
      "ruvovud-tjek" + (mappe.empty() ? std::string() : " --verden \"" + mappe.string() + "\""));
  std::string tekst;
  for (const std::string& linje : linjer) tekst += "ruvovud: " + linje + "\n";
  udskrift::fejl(tekst);
  std::cerr << std::flush;
}

}  // namespace tjek
